/*
 * Carries out the three claims and edits the stored records for the pop-up and the developers. A
 * claim asks OpenSlot first, advances the progress, marks the slot and pays, then lets
 * OnClaimRewardUpdateProgress set the next unlock and re-evaluate the offer. Some facts live both
 * in Memory() and in the preferences, so an edit here has to consider both copies.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "engine/base/enum_names.h"
#include "engine/storage/preferences.h"
#include "meta/daily_reward/daily_reward_economy.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/daily_reward/daily_reward_state.h"
#include "meta/daily_reward/reward_calendar.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

// The claims of the daily reward, and what the pop-up and the developers do to its records.
namespace purrlo::meta {
namespace {

using namespace daily_reward;
using namespace std::chrono;
using core::CurrencyEarnLocation;
using core::SettingName;
using services::AnalyticsManager;

void UpdateDayProgress() {
  State& memory = Memory();
  SetDayProgress(memory.dayProgress + 1);
  LogProgress(fmt::format("_dayProgress = {}", memory.dayProgress));
}

// With the developers' interval, that long after now; otherwise the next local midnight.
core::TimePoint GetNextRewardTime() {
  const int seconds = core::SettingManager::GetInt(SettingName::DailyRewardTime);
  LogProgress(fmt::format("reward timespan = {}s", seconds));
  const core::TimePoint now = DailyRewardManager::TimeNow();
  if (seconds > 0) return now + std::chrono::seconds(seconds);
  return RewardCalendar::NextMidnight(now);
}

void PayCoins(int coins, CurrencyEarnLocation location) {
  AnalyticsManager::LogDailyRewardClaim("coin", std::to_string(coins));
  DailyRewardEconomy::Current().AddCoins(coins, location);
}

void DeleteSetting(SettingName name) {
  Preferences::Delete(NameOf(name));
}

}  // namespace

// The slot is taken before the progress moves on, and that one value then marks and pays it. With
// slot 2 open, the progress becomes 3 while status 2 is set and COIN_REWARDS[2] is paid. A refused
// click leaves the callback uncalled.
void DailyRewardManager::OnClaimCoinClicked(const UICallback& callback) {
  const std::optional<int> slot = OpenSlot();
  if (!slot || *slot == kSpecialSlot) {
    core::GameSystem::Log("There is nothing to claim", core::LogLevel::Error);
    return;
  }
  UpdateDayProgress();
  SetDailyRewardStatus(*slot, true);
  Memory().claimCoinReward = COIN_REWARDS[*slot];
  PayCoins(Memory().claimCoinReward, CurrencyEarnLocation::daily_reward_free);
  OnClaimRewardUpdateProgress();
  if (callback) callback();
}

// A refusal answers at once with callback(false) and plays no video. Otherwise no record changes
// until the video ends; onFinish then either claims the slot asked for or answers false.
void DailyRewardManager::OnAdsBtnClicked(const VideoCallback& callback, UICallback onVideoStart,
                                         UICallback onVideoClose) {
  const std::optional<int> asked = OpenSlot();
  if (!asked || *asked == kSpecialSlot) {
    if (callback) callback(false);
    return;
  }
  const auto onFinish = [this, asked, callback](bool isRewarded) {
    // The day may have been claimed another way while the video played.
    if (!isRewarded || OpenSlot() != asked) {
      if (callback) callback(false);
      return;
    }
    UpdateDayProgress();
    SetDailyRewardStatus(*asked, true);
    LogProgress(fmt::format("_claim coin = {0}, _ads coin = {1}", Memory().claimCoinReward,
                            Memory().adsCoinReward));
    // UpdateData leaves the single amount in this field, so the doubled one is set right before it
    // is paid: a slot worth 50 pays 100.
    SetAdsCoinReward(2 * CoinsOfSlot(*asked));
    AnalyticsManager::LogDailyRewardDouble("coin");
    DailyRewardEconomy::Current().AddCoins(Memory().adsCoinReward,
                                           CurrencyEarnLocation::double_coin);
    OnClaimRewardUpdateProgress();
    if (callback) callback(true);
  };
  services::AdsManager::ShowRewardVideo(
      services::RewardType::double_coin, fmt::format("day {}", Memory().dayProgress), onFinish,
      kVideoWaitSeconds, std::move(onVideoStart), std::move(onVideoClose));
}

void DailyRewardManager::OnClaimSpecialRewardBtnClicked(const SpecialCallback& callback) {
  // An empty optional compares unequal to a slot, so this also refuses when nothing is open.
  if (OpenSlot() != kSpecialSlot) return;
  UpdateDayProgress();
  SetDailyRewardStatus(kSpecialSlot, true);
  ClaimSpecialReward();
  OnClaimRewardUpdateProgress();
  Memory().claimSpecialAvailable = false;
  if (callback) callback(Memory().dayProgress, Memory().useDefaultCoinForSpecialReward);
  OnTick();
}

// Gives coins when they are the planned reward or no cat is chosen, and otherwise the cat. A cat
// that is already owned skips the unlock and its report, but still becomes the left cat and the
// recorded reward.
void DailyRewardManager::ClaimSpecialReward() {
  State& memory = Memory();
  if (memory.useDefaultCoinForSpecialReward || !memory.specialCat) {
    PayCoins(COIN_SPECIAL_REWARD_AMOUNT, CurrencyEarnLocation::daily_reward_free);
    if (memory.useDefaultCoinForSpecialReward) {
      Preferences::SetString(kRewardedCatKey, CLAIM_SPECIAL_REWARD_COINS);
    }
    return;
  }
  DailyRewardEconomy& economy = DailyRewardEconomy::Current();
  const std::string& cat = *memory.specialCat;
  if (!economy.IsOwned(cat)) {
    AnalyticsManager::LogDailyRewardClaim("skin", cat);
    economy.UnlockCat(cat);
  }
  economy.MakeLeftCat(cat);
  Preferences::SetString(kRewardedCatKey, cat);
}

// Expects the progress to have moved already. Only past kSpecialSlot can the week be complete, and
// CheckUpdateDayProgress is called just when nothing due is left.
void DailyRewardManager::OnClaimRewardUpdateProgress() {
  State& memory = Memory();
  if (memory.dayProgress > kSpecialSlot) {
    memory.allRewardsClaimed = CheckCollectAllRewardToProcessDay();
    if (memory.allRewardsClaimed) CheckUpdateDayProgress();
  } else {
    memory.allRewardsClaimed = false;
  }
  // Has to precede UpdateData, which compares the clock with nextUnlock to tell a waiting day from
  // an open one.
  memory.nextUnlock = GetNextRewardTime();
  StoreDate(kNextUnlockKey, memory.nextUnlock);
  LogProgress("Next Unlock Time = " + core::DateText(memory.nextUnlock));
  // The day just claimed is no longer on offer, also to whoever asks before the next tick.
  UpdateData();
  OnRewardAvailabilityUpdated.Raise();
}

void DailyRewardManager::UpdateProgressCharacter() {
  const std::optional<core::TimePoint> nextUnlock = StoredDate(kNextUnlockKey);
  const bool isWaiting = nextUnlock && *nextUnlock > TimeNow();
  const int week = std::clamp(Preferences::GetInt(kWeekKey), 0, kLastWeek);
  const int progress = std::clamp(Preferences::GetInt(kProgressKey), 0, kSlotCount);
  // The open day counts as well as the claimed ones. With five slots, week 1 and progress 2 give 7
  // while the next unlock lies ahead, and 8 once it has passed or when none is stored.
  const int claimedDays = week * kSlotCount + progress + (isWaiting ? 0 : 1);
  Preferences::SetInt(kClaimedDayKey, claimedDays);
  Preferences::Save();
  DailyRewardEconomy& economy = DailyRewardEconomy::Current();
  for (const std::string& cat : economy.DailyRewardCats()) economy.SetProgression(cat, claimedDays);
}

// Pulls an overdue unlock up to today and records the gap: an unlock on the 3rd, seen on the 5th,
// stores 2 and becomes the start of the 5th.
void DailyRewardManager::SetShowDate() {
  const sys_days today = RewardCalendar::LocalDay(TimeNow());
  const std::optional<core::TimePoint> nextUnlock = StoredDate(kNextUnlockKey);
  if (nextUnlock && RewardCalendar::LocalDay(*nextUnlock) < today) {
    const auto daysBehind = (today - RewardCalendar::LocalDay(*nextUnlock)).count();
    Preferences::SetInt(kDaysFromLastShowKey, static_cast<int>(daysBehind));
    StoreDate(kNextUnlockKey, RewardCalendar::StartOfDay(today));
  }
  Memory().dayProgress = Preferences::GetInt(kProgressKey);
  // Progress 0 is the start of a week, so the marks of the last one go.
  if (Memory().dayProgress == 0) ResetDailyRewardData();
  UpdateProgressCharacter();
  // Comes last because the reset above deletes this key.
  StoreDate(kLastShowKey, RewardCalendar::StartOfDay(today));
}

// Deletes the week's marks but keeps the progress, the week number and the next unlock. It touches
// only the preferences, not the statuses in memory.
void DailyRewardManager::ResetDailyRewardData() {
  for (const std::string_view key : kCoinDayKeys) Preferences::Delete(key);
  for (const std::string_view key :
       {kSpecialClaimedKey, kSelectedDayKey, kAdsAvailabilityKey, kRewardedCatKey, kLastShowKey}) {
    Preferences::Delete(key);
  }
  DeleteSetting(SettingName::DailyRewardTime);
  Preferences::Save();
}

void DailyRewardManager::ClearDailyReWardData() {
  ResetDailyRewardData();
  for (const std::string_view key :
       {kProgressKey, kWeekKey, kNextUnlockKey, kDaysFromLastShowKey, kClaimedDayKey}) {
    Preferences::Delete(key);
  }
  LoadStatuses();
  DailyRewardEconomy& economy = DailyRewardEconomy::Current();
  for (const std::string& cat : economy.DailyRewardCats()) {
    economy.ForgetCat(cat);
    for (const SettingName side : {SettingName::LeftCharacter, SettingName::RightCharacter}) {
      if (core::SettingManager::GetString(side) == cat) DeleteSetting(side);
    }
  }
  Preferences::Save();
}

bool DailyRewardManager::BackOnnDayUnLockDailyReward() {
  const std::optional<core::TimePoint> nextUnlock = StoredDate(kNextUnlockKey);
  if (!nextUnlock) return false;
  // Both dates count from the old unlock: one on the 10th becomes the 9th, and the last showing
  // becomes the 8th.
  StoreDate(kNextUnlockKey, *nextUnlock - days(1));
  StoreDate(kLastShowKey, *nextUnlock - days(2));
  return true;
}

}  // namespace purrlo::meta
