/*
 * Builds a notification badge in two layers: a holder that fills the parent, and within it the red
 * pill with its number. The counting component sits on the holder and is given the pill, the
 * number's node and its text to work on.
 */
#include "screens/kit/badge.h"

#include "engine/ui/stack.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens::kit {
namespace {

// Round for one digit, and longer for more.
constexpr Vec2 kBadgeSize{80, 72};
constexpr float kNumberText = 40;
constexpr Insets kNumberMargins{.left = 12, .top = 6, .right = 12, .bottom = 8};
// The badge sits on the corner, half outside it.
constexpr Vec2 kOverhang{kBadgeSize.x / 3, kBadgeSize.y / 3};

}  // namespace

core::NotificationCount& BuildBadge(Node& parent, core::NotificationType type, bool showNumber) {
  Node& holder = parent.AddChild("Notification");
  holder.Rect().Fill();
  // The holder covers the parent instead of taking a place in its stack, so a badge doesn't push
  // the parent's other children aside.
  holder.Add<StackItem>(StackItem::Options{.isIgnored = true});

  Node& badge = holder.AddChild("Badge");
  badge.Rect().Place(anchor::kTopRight, kOverhang, kBadgeSize);
  Outlined(badge, "ui/pill", kRed);
  // The text starts empty, with no key.
  services::LocalizedText& number = AddText(badge, "", OverRoom(kNumberText), kNumberMargins);

  return holder.Add<core::NotificationCount>(
      core::NotificationCount::Options{.type = type, .showNumber = showNumber},
      core::NotificationCount::Parts{
          .badge = badge, .number = number.GetNode(), .numberText = number});
}

}  // namespace purrlo::screens::kit
