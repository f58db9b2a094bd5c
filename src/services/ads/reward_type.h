#pragma once

#include <string>

namespace purrlo::services {

// What a rewarded video is watched for. The names are reported as they stand.
enum class RewardType {
  none,
  revive,
  song_unlock,
  character_unlock,
  extra_heart,
  double_coin,
  food_unlock,
  slot_chracter_unlock,
  character_unlock_building,
  decoration_unlock,
};

// The rewarded video now on its way, as advertising recorded it when it was asked for. Analytics
// reads it to say what a video was for.
struct RewardContext {
  RewardType reward = RewardType::none;
  // The song or item that the video unlocks; empty when it unlocks none.
  std::string itemId;

  static RewardContext& Current();
};

}  // namespace purrlo::services
