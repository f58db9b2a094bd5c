/*
 * Builds the paper pill that the counters share. Two fits work together: the number's node takes
 * the width of its text, and the pill takes the width of the number plus its paddings. The icon
 * stands outside that sum, so the left padding has to keep its place free.
 */
#include "screens/kit/counter_pill.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/stack.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"

namespace purrlo::screens::kit {
namespace {

constexpr float kHeight = 96;
constexpr float kIconSize = 104;
constexpr float kNumberMinWidth = 150;

}  // namespace

CounterPill AddCounterPill(Node& parent, std::string name, const std::string& icon, Vec2 anchor,
                           Vec2 offset) {
  Node& counter = parent.AddChild(std::move(name));
  counter.Rect().Place(anchor, offset, {kNumberMinWidth, kHeight});
  Outlined(counter, "ui/pill", kPaper);
  // The padding leaves 104 + 4 = 108 on the left. The icon starts at -12 and ends at 92, so 16
  // stay free before the number.
  counter.Add<Stack>(Stack::Options{
      .axis = kHorizontal, .spacing = 12, .padding = {.left = kIconSize + 4, .right = 32}});
  counter.Add<FitToContent>(kHorizontal);

  // The icon overhangs the pill's left end, as a badge would.
  Node& iconNode = counter.AddChild("Icon");
  iconNode.Rect().Place(anchor::kLeft, {-12, 0}, Vec2(kIconSize));
  iconNode.Add<StackItem>(StackItem::Options{.isIgnored = true});
  iconNode.Add<Image>(icon).keepsAspect = true;

  Node& number = counter.AddChild("Number");
  number.Add<StackItem>(StackItem::Options{.size = {0, kHeight}});
  TextStyle style = OnPaper(kBodyText);
  // With the smallest size equal to the normal one the text has no room to shrink, and a long
  // number widens the pill instead.
  style.minSize = kBodyText;
  auto& label = number.Add<Label>("0", style);
  number.Add<FitToContent>(kHorizontal);
  return {counter, label};
}

}  // namespace purrlo::screens::kit
