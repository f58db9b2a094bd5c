#include "screens/songs/category_tab_layout.h"

#include "core/ui/color_state.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "engine/ui/toggle.h"
#include "screens/kit/badge.h"
#include "screens/kit/list_look.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

constexpr float kHeight = 126;
// The ink line at the foot of a tab that is not chosen lies where the sheet's rim does.
constexpr float kLineHeight = 7;
constexpr float kLineInset = 0.5f;
constexpr float kIconInset = 22;
constexpr float kLabelGap = 8;
constexpr float kLabelRight = 22;
constexpr Color kTextChosen = kit::kInk;
constexpr Color kTextOther = kit::kInk.WithAlpha(0.7f);

}  // namespace

core::TabButton& BuildCategoryTab(Node& parent) {
  Node& tab = parent.AddChild("Tab");
  tab.Rect().Place(anchor::kBottom, {0, 0}, {kCategoryTabWidth, kHeight});
  tab.Add<StackItem>(StackItem::Options{.size = {kCategoryTabWidth, 0}});

  kit::Outlined(tab.AddChild("Face"), "ui/tab", kit::kTabLilac);
  Node& line = kit::AddAt(tab, "Line", anchor::kBottom, {0, kLineInset}, {0, kLineHeight});
  line.Rect().SetAnchors({anchor::kBottomLeft, anchor::kBottomRight});
  line.Add<Image>(kit::kInk);
  Node& chosen = tab.AddChild("Chosen");
  kit::Outlined(chosen, "ui/tab", kit::kPaper);

  Node& icon = kit::AddAt(tab, "Icon", anchor::kLeft, {kIconInset, 0},
                          Vec2(core::TabButton::SIZE_IMAGE_UNSELECTED));
  Image& iconImage = icon.Add<Image>("ui/music", kTextOther);
  iconImage.keepsAspect = true;

  Node& name = tab.AddChild("Name");
  name.Rect().Fill({.left = kIconInset + core::TabButton::SIZE_IMAGE_SELECTED + kLabelGap,
                    .right = kLabelRight});
  TextStyle style = kit::OnPaper(core::TabButton::SIZE_TEXT_UNSELECTED);
  style.align = anchor::kLeft;
  // A name is short: it shrinks to fit its tab rather than break.
  style.wraps = false;
  services::LocalizedText& label = kit::AddText(name, "", style);

  core::NotificationCount& badge = kit::BuildBadge(tab, core::NotificationType::SongCategory);
  auto& toggle = tab.Add<Toggle>(&chosen);
  // The label's colour, which the icon takes too.
  tab.Add<core::ColorState>(&label.Text(), kTextChosen, kTextOther);
  return tab.Add<core::TabButton>(core::TabButton::Parts{
      .toggle = toggle,
      .label = label.Text(),
      .icon = &iconImage,
      .notificationCount = &badge,
  });
}

}  // namespace purrlo::screens
