#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/network_time.h"
#include "core/single_instance.h"
#include "meta/daily_reward/countdown_listener.h"
#include "meta/daily_reward/daily_reward_events.h"
#include "meta/daily_reward/daily_reward_terms.h"

namespace purrlo::meta {

// The daily reward: which reward day is open, what it pays, when the next opens, and the claims.
// A week has four coin days and a fifth that gives the week's cat. At most one day opens per
// calendar day, at local midnight after each claim; missed days neither reset nor skip anything.
// Its clock is network time, read once at start-up and carried on by the real time since, so
// setting the device's clock forward opens nothing early.
class DailyRewardManager : public core::SingleInstance<DailyRewardManager>,
                           public CountdownListener,
                           public DailyRewardTerms,
                           public DailyRewardEvents {
 public:
  using UICallback = std::function<void()>;
  using VideoCallback = std::function<void(bool rewarded)>;
  using SpecialCallback = std::function<void(int dayProgress, bool coins)>;

  // One fresh question to the time server: it blocks for up to a second. The device's clock when
  // it goes unanswered.
  static core::TimePoint NtpTimeNow();
  // The manager's clock.
  static core::TimePoint TimeNow();

  // Something can be claimed now, and no tutorial stands in the way.
  static bool CheckDailyRewardAvailability();
  // Today differs from the day the pop-up last loaded.
  static bool CheckTodayShow();
  // Every day that should be claimed by now is.
  static bool CheckCollectAllRewardToProcessDay();

  static int DayProgress();
  static int WeekProgress();
  static bool GetDailyRewardStatus(int slot);
  static void SetDailyRewardStatus(int slot, bool status);
  // Marks the days below the progress claimed, then returns the highest claimed slot, or 0.
  static int GetLastDayReceivedReward();
  // The id of the cat that day 5 gave, or CLAIM_SPECIAL_REWARD_COINS.
  static std::string GetRewardedCatSkin();

  bool ClaimCoinAvailable() const;
  void SetClaimCoinAvailable(bool isAvailable);
  bool ClaimSpecialAvailable() const;
  bool AllRewardsClaimed() const;
  bool AdsAvailable() const;
  int AdsCoinReward() const;
  bool UseDefaultCoinForSpecialReward() const;
  core::TimePoint NextUnlockDateTime() const;
  // This week's cat, when one is offered.
  std::optional<std::string> GetSpecialRewardSkin() const;

  // The pop-up: each time it loads, and after each claim.
  static void SetShowDate();
  static void UpdateProgressCharacter();

  // The three claims. Each does nothing unless its day is open.
  void OnClaimCoinClicked(const UICallback& callback = {});
  void OnAdsBtnClicked(const VideoCallback& callback, UICallback onVideoStart = {},
                       UICallback onVideoClose = {});
  void OnClaimSpecialRewardBtnClicked(const SpecialCallback& callback = {});
  void OnCoinClaim() { OnCoinRewardClaimEvent.Raise(); }

  // Evaluates the schedule, at home only.
  void OnTick() override;
  void UpdateData();
  void RemoveListener();

  // For the developers.
  static void ResetDailyRewardData();
  static void ClearDailyReWardData();
  // Takes the next unlock and the last showing back a day each; false when no next unlock is
  // stored that it can read.
  bool BackOnnDayUnLockDailyReward();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void Init();
  void UpdateSpecialReward();
  void ClaimSpecialReward();
  void OnClaimRewardUpdateProgress();
  // The slot of the day that can be claimed now.
  std::optional<int> OpenSlot() const;
};

// The manager, kept across scene loads, with the countdown started.
DailyRewardManager& BuildDailyRewardManager(Node& parent);

}  // namespace purrlo::meta
