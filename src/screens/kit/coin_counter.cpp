/*
 * Builds the coin counter on the shared pill. A localized text is put over the label the pill
 * already made, and the currency component gets that text and its node.
 */
#include "screens/kit/coin_counter.h"

#include "screens/kit/counter_pill.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens::kit {

meta::CurrencyManager& AddCoinCounter(Node& parent, Vec2 anchor, Vec2 offset) {
  const CounterPill pill = AddCounterPill(parent, "CoinCounter", "props/coin-paw", anchor, offset);
  Node& number = pill.number.GetNode();
  auto& face = number.Add<services::LocalizedText>(pill.number, "", false);
  return pill.node.Add<meta::CurrencyManager>(meta::CurrencyType::Coin, face, number);
}

}  // namespace purrlo::screens::kit
