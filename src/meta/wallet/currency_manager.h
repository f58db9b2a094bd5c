#pragma once

#include <string>
#include <string_view>

#include "core/popups/text_face.h"
#include "core/records/currency_locations.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "meta/wallet/currency_type.h"

namespace purrlo::meta {

// The player's wallet, and the coin counter that shows it. The static half keeps one stored
// balance per currency, adds and spends, reports every change to analytics and tells the counters
// the new balance. A counter is a component that a screen places: it shows the balance of its
// currency and follows every change of it.
class CurrencyManager : public Component {
 public:
  static constexpr std::string_view KEY_CURRENCY = "currency.";

  // Raised with the currency and its new balance.
  static inline Event<CurrencyType, int> onValueUpdate;

  // Reads the balances once a run; every other operation calls it first.
  static void Initialize();
  static bool IsInitialized();
  static int GetCurrencyValue(CurrencyType type);
  // Adds and stores. The balance stops at the ends of its range rather than wrap round. Without
  // `update` the counters keep their number until UpdateCurrency or UpdateAll.
  static void AddCurrency(CurrencyType type, int amount, bool update,
                          core::CurrencyEarnLocation earnLocation);
  // False, and nothing changes, when the balance is short or the amount is negative.
  static bool SpendCoin(int amount, std::string_view itemID,
                        core::CurrencySpendLocation spendLocation);
  static void Save(CurrencyType type);
  static void UpdateCurrency(CurrencyType type);
  static void UpdateAll();
  // The stored key of a currency.
  static std::string KeyOf(CurrencyType type);

  // A counter of `type` that writes its number into `number`. `numberNode` is the label's node,
  // whose layout is rebuilt with each new number before the counter's own.
  CurrencyManager(CurrencyType type, core::TextFace& number, Node& numberNode);

  void UpdateValue(CurrencyType type, int value);
  // Shows the number without touching the balance, so that a screen may count up to it.
  void SetValue(int value);
  CurrencyType Type() const { return type_; }

  // 1234567 as "1,234,567", whatever the player's language.
  static std::string FormatAmount(int value);

 private:
  void OnActivate() override;
  static Routine UpdateView(Ref<Node> numberNode, Ref<Node> counterNode);

  CurrencyType type_;
  core::TextFace& number_;
  Ref<Node> numberNode_;
};

}  // namespace purrlo::meta
