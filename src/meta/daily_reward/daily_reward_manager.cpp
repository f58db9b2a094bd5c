/*
 * Works out from the stored progress, the claim marks and the clock what the player can claim now.
 * OnCreate runs Init, which loads the preferences into Memory() and evaluates once; after that the
 * countdown calls OnTick, which re-evaluates through UpdateData in the listed game states. The
 * getters only read what is in Memory(), while OpenSlot works the answer out afresh for the
 * claims.
 */
#include "meta/daily_reward/daily_reward_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "core/tutorial/tutorial_steps.h"
#include "engine/storage/preferences.h"
#include "meta/daily_reward/countdown_manager.h"
#include "meta/daily_reward/daily_reward_economy.h"
#include "meta/daily_reward/daily_reward_state.h"
#include "meta/daily_reward/reward_calendar.h"

namespace purrlo::meta {
namespace {

using namespace daily_reward;
using core::GameState;

// The schedule is looked at again on ticks only at home.
constexpr std::array<GameState, 2> updateOnStates = {GameState::Home, GameState::ActionPhase};

}  // namespace

core::TimePoint DailyRewardManager::NtpTimeNow() {
  return core::NetworkTime::NtpTimeNow();
}

core::TimePoint DailyRewardManager::TimeNow() {
  return daily_reward::Now();
}

bool DailyRewardManager::CheckDailyRewardAvailability() {
  if (DailyRewardEconomy::Current().IsTutorialRunning()) return false;
  if (!core::TutorialSteps::IsTutorialPassed(core::TutorialID::Skins)) return false;
  return Memory().claimCoinAvailable || Memory().claimSpecialAvailable;
}

// Compares local calendar days, not elapsed time: 23:59 and 00:01 count as two days. With no
// stored showing it answers true.
bool DailyRewardManager::CheckTodayShow() {
  const std::optional<core::TimePoint> lastShow = StoredDate(kLastShowKey);
  return !lastShow || RewardCalendar::LocalDay(*lastShow) != RewardCalendar::LocalDay(TimeNow());
}

bool DailyRewardManager::CheckCollectAllRewardToProcessDay() {
  return AllDueClaimed();
}

int DailyRewardManager::DayProgress() {
  return Memory().dayProgress;
}

int DailyRewardManager::WeekProgress() {
  return Memory().weekProgress;
}

bool DailyRewardManager::GetDailyRewardStatus(int slot) {
  return slot >= 0 && slot < kSlotCount && Memory().status[slot] == 1;
}

void DailyRewardManager::SetDailyRewardStatus(int slot, bool status) {
  if (slot < 0 || slot >= kSlotCount) return;
  Memory().status[slot] = status ? 1 : 0;
  Preferences::SetInt(SlotKey(slot), status ? 1 : 0);
  Preferences::Save();
}

// Progress 3 marks slots 0 to 2 and returns 2. The search stops above slot 0, so a result of 0
// stands both for slot 0 and for nothing claimed. The marking also writes to the preferences.
int DailyRewardManager::GetLastDayReceivedReward() {
  const int claimed = std::min(Memory().dayProgress, kSlotCount);
  for (int slot = 0; slot < claimed; ++slot) SetDailyRewardStatus(slot, true);
  for (int slot = kSlotCount - 1; slot > 0; --slot) {
    if (GetDailyRewardStatus(slot)) return slot;
  }
  return 0;
}

std::string DailyRewardManager::GetRewardedCatSkin() {
  return Preferences::GetString(kRewardedCatKey, CLAIM_SPECIAL_REWARD_COINS);
}

bool DailyRewardManager::ClaimCoinAvailable() const {
  return Memory().claimCoinAvailable;
}

// The video's price here is twice the slot's coins, while UpdateData sets the single amount, so a
// later evaluation can replace it.
void DailyRewardManager::SetClaimCoinAvailable(bool isAvailable) {
  State& memory = Memory();
  memory.claimCoinAvailable = isAvailable;
  if (isAvailable) SetAdsAvailable(true);
  const bool pricesVideo =
      isAvailable || (memory.adsAvailable && memory.dayProgress >= 1 && memory.dayProgress <= 4);
  if (pricesVideo) SetAdsCoinReward(2 * CoinsOfSlot(memory.dayProgress));
}

bool DailyRewardManager::ClaimSpecialAvailable() const {
  return Memory().claimSpecialAvailable;
}

bool DailyRewardManager::AllRewardsClaimed() const {
  return Memory().allRewardsClaimed;
}

bool DailyRewardManager::AdsAvailable() const {
  return Memory().adsAvailable;
}

int DailyRewardManager::AdsCoinReward() const {
  return Memory().adsCoinReward;
}

bool DailyRewardManager::UseDefaultCoinForSpecialReward() const {
  return Memory().useDefaultCoinForSpecialReward;
}

core::TimePoint DailyRewardManager::NextUnlockDateTime() const {
  return Memory().nextUnlock;
}

std::optional<std::string> DailyRewardManager::GetSpecialRewardSkin() const {
  return Memory().specialCat;
}

void DailyRewardManager::OnTick() {
  const core::StatesManager* states = core::StatesManager::Instance();
  if (states == nullptr) return;
  if (std::ranges::find(updateOnStates, states->GAMESTATE()) == updateOnStates.end()) return;
  UpdateData();
}

// Has three main outcomes: the whole week claimed, waiting for the next unlock, or a day on offer.
// An uncollected day is offered even when nextUnlock lies ahead, because waiting needs both
// conditions.
void DailyRewardManager::UpdateData() {
  State& memory = Memory();
  memory.allRewardsClaimed = IsAllClaimed();
  if (memory.allRewardsClaimed) {
    memory.claimCoinAvailable = false;
    memory.claimSpecialAvailable = false;
    SetAdsAvailable(false);
    memory.claimCoinReward = 0;
    SetAdsCoinReward(0);
    OnRewardAvailabilityUpdated.Raise();
    return;
  }

  const bool allCollected = CheckCollectAllRewardToProcessDay();
  if (TimeNow() < memory.nextUnlock && allCollected) {
    memory.claimCoinAvailable = false;
    memory.claimSpecialAvailable = false;
    memory.claimCoinReward = 0;
    SetAdsCoinReward(0);
    SetAdsAvailable(Preferences::GetInt(kAdsAvailabilityKey, 1) == 1);
    if (memory.adsAvailable && memory.dayProgress >= 1 && memory.dayProgress <= 4) {
      // The progress already points at the coming day, so the last claimed one is a step back:
      // progress 2 prices COIN_REWARDS[1].
      SetAdsCoinReward(COIN_REWARDS[memory.dayProgress - 1]);
    }
    return;
  }

  // Progress above 3 means that the coin days are done; taking it here also keeps the index into
  // COIN_REWARDS below at 3 or less.
  if (allCollected || memory.dayProgress > 3) {
    // Before the special slot this returns with the flags as they were.
    if (memory.dayProgress < kSpecialSlot) return;
    SetAdsAvailable(false);
    memory.claimSpecialAvailable = !Preferences::GetFlag(kSpecialClaimedKey);
    memory.claimCoinReward = 0;
    SetAdsCoinReward(0);
  } else {
    memory.claimCoinAvailable = true;
    SetAdsAvailable(true);
    memory.claimSpecialAvailable = false;
    memory.claimCoinReward = COIN_REWARDS[memory.dayProgress];
    SetAdsCoinReward(memory.claimCoinReward);
  }
  if (IsUnlocked()) UpdateSpecialReward();
}

// Keeps a chosen cat until it is owned and tells the pop-up about it; otherwise it chooses again.
// A fresh choice raises no event here, but a later evaluation that finds the cat still not owned
// does.
void DailyRewardManager::UpdateSpecialReward() {
  State& memory = Memory();
  memory.allRewardsClaimed = IsAllClaimed();
  if (memory.allRewardsClaimed) return;

  DailyRewardEconomy& economy = DailyRewardEconomy::Current();
  if (memory.specialCat && !economy.IsOwned(*memory.specialCat)) {
    const bool isHighlighted = memory.dayProgress == kSpecialSlot && memory.claimSpecialAvailable;
    OnSpecialRewardUIUpdated.Raise(*memory.specialCat, isHighlighted);
    return;
  }

  // The week's cat; once owned, the third; and coins when that is owned too.
  const std::vector<std::string> cats = economy.DailyRewardCats();
  const auto catAt = [&cats](std::size_t index) -> std::optional<std::string> {
    // With an empty catalogue each lookup gives nothing, and the reward falls back to coins.
    if (index < cats.size()) return cats[index];
    return std::nullopt;
  };
  std::optional<std::string> candidate = catAt(static_cast<std::size_t>(memory.weekProgress));
  // Once the special claim is recorded, the fallback cat is not tried, so an owned week's cat ends
  // in coins.
  if (!Preferences::GetFlag(kSpecialClaimedKey)) {
    if (candidate && !economy.IsOwned(*candidate)) {
      memory.specialCat = candidate;
      SetUseDefaultCoin(false);
      return;
    }
    candidate = catAt(kFallbackCat);
  }
  memory.specialCat = candidate && !economy.IsOwned(*candidate) ? candidate : std::nullopt;
  SetUseDefaultCoin(!memory.specialCat);
}

// The shared gate of the three claims. It reads the progress and the claim marks instead of the
// availability flags, so a flag left from an earlier tick does not open a slot.
std::optional<int> DailyRewardManager::OpenSlot() const {
  const State& memory = Memory();
  if (IsAllClaimed() || CheckCollectAllRewardToProcessDay()) return std::nullopt;
  if (memory.dayProgress < 0 || memory.dayProgress > kSpecialSlot) return std::nullopt;
  if (GetDailyRewardStatus(memory.dayProgress)) return std::nullopt;
  if (memory.dayProgress == kSpecialSlot && Preferences::GetFlag(kSpecialClaimedKey)) {
    return std::nullopt;
  }
  return memory.dayProgress;
}

void DailyRewardManager::RemoveListener() {
  CountdownManager::RemoveListener(*this);
}

void DailyRewardManager::Init() {
  State& memory = Memory();
  if (std::exchange(memory.initiated, true)) return;
  // The first reading of the clock asks the time server.
  TimeNow();
  LoadStatuses();
  memory.dayProgress = Preferences::GetInt(kProgressKey);
  memory.weekProgress = std::clamp(Preferences::GetInt(kWeekKey), 0, kLastWeek);
  const int last = GetLastDayReceivedReward();
  // With five slots, a stored progress of 9 marks them all, gives last = 4 and, if unlocked, is
  // cut to 5.
  if (memory.dayProgress >= last + 1 && IsUnlocked()) SetDayProgress(last + 1);

  memory.allRewardsClaimed = memory.dayProgress > kSpecialSlot;
  UpdateSpecialReward();
  // Without a stored date the earliest possible time is used, so UpdateData sees the wait as over.
  // This has to be set before that call.
  memory.nextUnlock = StoredDate(kNextUnlockKey).value_or(core::TimePoint::min());
  LogProgress(fmt::format("Daily reward progress = {}, week = {}, next unlock = {}",
                          memory.dayProgress, memory.weekProgress,
                          core::DateText(std::max(memory.nextUnlock, core::TimePoint()))));
  UpdateData();
}

void DailyRewardManager::OnCreate() {
  // A second manager that fails to register neither loads the records nor starts the countdown.
  if (!Register()) return;
  Init();
  CountdownManager::StartCounting();
}

// The countdown keeps a plain pointer, so the entry has to come out again in OnDeactivate before
// the manager goes.
void DailyRewardManager::OnActivate() {
  CountdownManager::AddListener(*this);
}

void DailyRewardManager::OnDeactivate() {
  CountdownManager::RemoveListener(*this);
}

DailyRewardManager& BuildDailyRewardManager(Node& parent) {
  return parent.AddChild("DailyRewardManager").Add<DailyRewardManager>();
}

}  // namespace purrlo::meta
