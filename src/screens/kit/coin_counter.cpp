#include "screens/kit/coin_counter.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/stack.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens::kit {
namespace {

constexpr float kHeight = 96;
constexpr float kCoinSize = 104;
constexpr float kNumberMinWidth = 150;

}  // namespace

meta::CurrencyManager& AddCoinCounter(Node& parent, Vec2 anchor, Vec2 offset) {
  Node& counter = parent.AddChild("CoinCounter");
  counter.Rect().Place(anchor, offset, {kNumberMinWidth, kHeight});
  Outlined(counter, "ui/pill", kPaper);
  counter.Add<Stack>(Stack::Options{
      .axis = kHorizontal, .spacing = 12, .padding = {.left = kCoinSize + 4, .right = 32}});
  counter.Add<FitToContent>(kHorizontal);

  // The coin overhangs the pill's left end, as a badge would.
  Node& coin = counter.AddChild("Coin");
  coin.Rect().Place(anchor::kLeft, {-12, 0}, Vec2(kCoinSize));
  coin.Add<StackItem>(StackItem::Options{.isIgnored = true});
  coin.Add<Image>("props/coin").keepsAspect = true;

  Node& number = counter.AddChild("Number");
  number.Add<StackItem>(StackItem::Options{.size = {0, kHeight}});
  TextStyle style = OnPaper(kBodyText);
  style.minSize = kBodyText;
  auto& label = number.Add<Label>("0", style);
  number.Add<FitToContent>(kHorizontal);
  auto& face = number.Add<services::LocalizedText>(label, "", false);
  return counter.Add<meta::CurrencyManager>(meta::CurrencyType::Coin, face, number);
}

}  // namespace purrlo::screens::kit
