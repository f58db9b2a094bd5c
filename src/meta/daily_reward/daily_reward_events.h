#pragma once

#include <string>

#include "engine/base/event.h"

namespace purrlo::meta {

// What the daily reward tells its pop-up. The manager and its memory raise them; the manager
// carries them under its own name.
struct DailyRewardEvents {
  // After every claim, and on evaluation while the whole week is claimed.
  static inline Event<> OnRewardAvailabilityUpdated;
  static inline Event<int> OnAdsRewardCoinChanged;
  // The week's cat, and whether it is the day to claim it.
  static inline Event<std::string, bool> OnSpecialRewardUIUpdated;
  static inline Event<> OnSpecialRewardUpdated;
  // A claim that the pop-up completed paid coins.
  static inline Event<> OnCoinRewardClaimEvent;
};

}  // namespace purrlo::meta
