/*
 * Builds a tab from layered child nodes and then wires them to the components that drive it. The
 * face and ink line lie at the back, the chosen look covers them, and the icon, name and badge
 * follow. Toggle, ColorState and TabButton come last because they take the finished nodes, label
 * and icon.
 */
#include "screens/kit/tab.h"

#include "core/ui/color_state.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "engine/ui/toggle.h"
#include "screens/kit/badge.h"
#include "screens/kit/list_look.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens::kit {
namespace {

constexpr float kHeight = 126;
// The ink line at the foot of a tab that is not chosen lies where the sheet's rim does.
constexpr float kLineHeight = 7;
constexpr float kLineInset = 0.5f;
constexpr float kIconInset = 22;
constexpr float kLabelGap = 8;
constexpr float kLabelSide = 22;
constexpr Color kTextChosen = kInk;
constexpr Color kTextOther = kInk.WithAlpha(0.7f);

}  // namespace

core::TabButton& AddTab(Node& parent, const TabLook& look) {
  Node& tab = parent.AddChild("Tab");
  tab.Rect().Place(anchor::kBottom, {0, 0}, {look.width, kHeight});
  tab.Add<StackItem>(StackItem::Options{.size = {look.width, 0}});

  Outlined(tab.AddChild("Face"), "ui/tab", kTabLilac);
  Node& line = AddAt(tab, "Line", anchor::kBottom, {0, kLineInset}, {0, kLineHeight});
  // Anchored to both bottom corners, the line follows the tab's width, so the zero width given
  // above adds nothing to it.
  line.Rect().SetAnchors({anchor::kBottomLeft, anchor::kBottomRight});
  line.Add<Image>(kInk);
  // Added after the face and line but before the icon and name, so it hides the first two and
  // leaves the others readable.
  Node& chosen = tab.AddChild("Chosen");
  Outlined(chosen, "ui/tab", kPaper);

  // Stays null for a tab of words alone; the name's alignment and TabButton's icon both depend on
  // it.
  Image* iconImage = nullptr;
  float labelLeft = kLabelSide;
  if (!look.icon.empty()) {
    Node& icon = AddAt(tab, "Icon", anchor::kLeft, {kIconInset, 0},
                       Vec2(core::TabButton::SIZE_IMAGE_UNSELECTED));
    iconImage = &icon.Add<Image>(look.icon, kTextOther);
    iconImage->keepsAspect = true;
    // Reserves the icon's selected size although it is built at the unselected one, so the name
    // starts at the same place in both states.
    labelLeft = kIconInset + core::TabButton::SIZE_IMAGE_SELECTED + kLabelGap;
  }

  Node& name = tab.AddChild("Name");
  name.Rect().Fill({.left = labelLeft, .right = kLabelSide});
  TextStyle style = OnPaper(core::TabButton::SIZE_TEXT_UNSELECTED);
  if (iconImage != nullptr) style.align = anchor::kLeft;
  // A name is short: it shrinks to fit its tab rather than break.
  style.wraps = false;
  services::LocalizedText& label = AddText(name, look.textKey, style);

  core::NotificationCount& badge = BuildBadge(tab, look.badge);
  auto& toggle = tab.Add<Toggle>(&chosen);
  // The label's colour, which the icon takes too.
  tab.Add<core::ColorState>(&label.Text(), kTextChosen, kTextOther);
  return tab.Add<core::TabButton>(core::TabButton::Parts{
      .toggle = toggle,
      .label = label.Text(),
      .icon = iconImage,
      .notificationCount = &badge,
  });
}

}  // namespace purrlo::screens::kit
