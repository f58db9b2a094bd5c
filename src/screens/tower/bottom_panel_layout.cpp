/*
 * Builds the shared frame of a bottom panel: a node across the foot of its parent that slides up,
 * with paper, a title and a close button, and an empty body for the caller to fill. It hands back
 * references and attaches no action to the close button; that is left to the caller, as is adding
 * the panel's component.
 */
#include "screens/tower/bottom_panel_layout.h"

#include "core/ui/animated_anchor_position.h"
#include "engine/draw/canvas.h"
#include "engine/ui/touch_area.h"
#include "screens/kit/button.h"
#include "screens/kit/look.h"
#include "screens/kit/menu_frame.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

// Design pixels.
constexpr float kPaperBelow = 80;
constexpr float kTitleBand = 120;
constexpr float kTitleText = 56;
// Taken off both sides, so the title's band stays centred though only the right corner has a
// button.
constexpr float kTitleSide = 150;
constexpr float kCloseInset = 20;
// How far below its place the panel waits, hidden.
constexpr float kSheetDrop = 900;

}  // namespace

BottomSheet AddBottomSheet(Node& parent, std::string name, const std::string& titleKey,
                           float height) {
  Node& node = parent.AddChild(std::move(name));
  node.Rect().SetAnchors({anchor::kBottomLeft, anchor::kBottomRight}).SetPivot(anchor::kBottom);
  node.Rect().SetHeight(height);
  node.Add<Group>();
  // Shown at 0 and hidden 900 lower: a panel of the default height 720 then has its top 180 below
  // the screen's foot. A height above 900 would leave its upper edge in view.
  auto& rise = node.Add<core::AnimatedAnchorPosition>(Vec2(0), Vec2(0, -kSheetDrop));
  rise.deactivateOnDisappear = false;

  // The paper runs 80 past the foot, and the body's bottom margin takes that back: of 720 + 80,
  // less 120 for the title and 80 below, the body keeps 600.
  Node& paper = kit::AddMenuColumn(node, "Paper", 0, -kPaperBelow);
  kit::Outlined(paper, "ui/panel", kit::kPaper);
  // Taps on the paper go no further, to the tower below it.
  paper.Add<TouchArea>();

  Node& titleNode =
      kit::AddBand(paper, "Title", anchor::kTop, 0, kTitleBand, kTitleSide, kTitleSide);
  services::LocalizedText& title = kit::AddText(titleNode, titleKey, kit::OnPaper(kTitleText));
  core::ButtonExtended& close = kit::AddIconButton(paper, {.name = "Close",
                                                           .icon = "ui/close",
                                                           .tone = kit::Tone::Quiet,
                                                           .size = kit::kIconButtonSize});
  close.GetNode().Rect().Place(anchor::kTopRight, {-kCloseInset, -kCloseInset},
                               kit::kIconButtonSize);
  // Each panel plays the click itself as it closes.
  close.SetSfx({});

  Node& body = paper.AddChild("Body");
  body.Rect().Fill({.left = kBottomSheetSide,
                    .top = kTitleBand,
                    .right = kBottomSheetSide,
                    .bottom = kPaperBelow});
  return {node, paper, body, title, close, rise};
}

}  // namespace purrlo::screens
