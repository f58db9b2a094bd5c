#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/currency_locations.h"

namespace purrlo::meta {

// What the daily reward asks of the wallet, the shop and the tutorials. app/ plugs them in; until
// then there are no reward cats and coins go nowhere.
class DailyRewardEconomy {
 public:
  virtual ~DailyRewardEconomy() = default;

  // The reward waits while the tutorial song runs.
  virtual bool IsTutorialRunning() { return false; }
  virtual void AddCoins(int /*amount*/, core::CurrencyEarnLocation /*location*/) {}

  // The cats that the daily reward gives, in the catalogue's order.
  virtual std::vector<std::string> DailyRewardCats() { return {}; }
  virtual bool IsOwned(std::string_view /*catId*/) { return false; }
  // With the shop's reports.
  virtual void UnlockCat(std::string_view /*catId*/) {}
  // The current left cat, dressed at once.
  virtual void MakeLeftCat(std::string_view /*catId*/) {}
  // The claimed days that the shop compares with a reward cat's price.
  virtual void SetProgression(std::string_view /*catId*/, int /*progress*/) {}
  // The developers' clear: the cat's progress and ownership go.
  virtual void ForgetCat(std::string_view /*catId*/) {}

  static DailyRewardEconomy& Current();
  static void Use(std::unique_ptr<DailyRewardEconomy> economy);
};

}  // namespace purrlo::meta
