#pragma once

namespace purrlo::services {

// What a rewarded video is watched for. The names are what analytics reports.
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

}  // namespace purrlo::services
