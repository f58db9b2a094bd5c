#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace purrlo::meta {

// The daily reward's numbers and the keys of its stored records: what the manager and its memory
// both read. The manager carries them under its own name.
struct DailyRewardTerms {
  // The coins of days 1 to 4; a video claim pays twice as much.
  static constexpr std::array<int, 4> COIN_REWARDS = {500, 1000, 1500, 2000};
  // Day 5 when no cat can be given, and the text that stands for that outcome in storage.
  static constexpr int COIN_SPECIAL_REWARD_AMOUNT = 5000;
  static constexpr std::string_view CLAIM_SPECIAL_REWARD_COINS = "5000 coins";
  static constexpr int kSpecialSlot = 4;
  static constexpr int kSlotCount = 5;
  // The third week repeats.
  static constexpr int kLastWeek = 2;
  // How long a video claim waits for a video.
  static constexpr float kVideoWaitSeconds = 10;
  // Of the week's cats, the one offered when the week's own is owned already.
  static constexpr std::size_t kFallbackCat = 2;

  static constexpr std::string_view kProgressKey = "dailyReward.progress";
  static constexpr std::string_view kWeekKey = "dailyReward.progressweek";
  static constexpr std::string_view kNextUnlockKey = "dailyReward.nextUnlock";
  static constexpr std::string_view kLastShowKey = "dailyReward.lastShow";
  static constexpr std::string_view kDaysFromLastShowKey = "dailyReward.daysfromlastshow";
  static constexpr std::string_view kClaimedDayKey = "dailyReward.ClaiedDay";
  static constexpr std::string_view kSelectedDayKey = "dailyReward.SelectedDay";
  static constexpr std::string_view kAdsAvailabilityKey = "dailyReward.adsAvailability";
  static constexpr std::string_view kSpecialClaimedKey = "dailyReward.ClaimedSpecialReward";
  static constexpr std::string_view kRewardedCatKey = "dailyReward.Claimed Special Reward";
  // The coin days' keys, slot 0 first.
  static constexpr std::array<std::string_view, 4> kCoinDayKeys = {
      "dailyReward.ClaimedRewardDay1", "dailyReward.ClaimedRewardDay2",
      "dailyReward.ClaimedRewardDay3", "dailyReward.ClaimedRewardDay4"};
};

}  // namespace purrlo::meta
