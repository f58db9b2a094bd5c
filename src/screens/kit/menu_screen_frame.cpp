/*
 * Builds a menu screen's backdrop, title bar and empty body straight on the given canvas, and adds
 * no fade or motion of its own. The backdrop and the safe area are siblings, so the notch and the
 * banner move the frame with its bar and body but leave the wall covering the canvas. The caller
 * fills the returned body and may reach the bar, the button and the title through the same struct.
 */
#include "screens/kit/menu_screen_frame.h"

#include "core/ui/canvas_util.h"
#include "core/ui/rect_transform_with_banner.h"
#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_area.h"
#include "screens/kit/button.h"
#include "screens/kit/list_look.h"
#include "screens/kit/placing.h"
#include "screens/kit/text.h"

namespace purrlo::screens::kit {
namespace {

// The paw prints stand in a staggered grid from the top, enough of them for the widest and the
// tallest screens.
constexpr int kPawColumns = 9;
constexpr int kPawRows = 15;
constexpr float kPawPitch = 190;
constexpr float kPawSize = 84;
constexpr float kPawTilt = 18;
// The title keeps clear of the corners, where the back button and a counter stand.
constexpr float kTitleSideMargin = 230;

void AddPaws(Node& backdrop) {
  Node& paws = backdrop.AddChild("Paws");
  for (int row = 0; row < kPawRows; ++row) {
    const float stagger = row % 2 == 0 ? 0 : kPawPitch / 2;
    for (int column = 0; column < kPawColumns; ++column) {
      // Columns 0 to 8 run from -760 to 760 about the middle; odd rows shift by 95, so they run
      // from -665 to 855.
      const float x = (static_cast<float>(column) - (kPawColumns - 1) / 2.f) * kPawPitch + stagger;
      // Row 0 is centred 95 below the top and row 14 is centred 2755 below it.
      const float y = -kPawPitch / 2 - static_cast<float>(row) * kPawPitch;
      Node& paw = AddAt(paws, "Paw", anchor::kTop, {x, y}, Vec2(kPawSize));
      // Row and column together decide the lean, so neighbours in a row, and prints of one column
      // in successive rows, tilt opposite ways.
      paw.SetRotation((row + column) % 2 == 0 ? kPawTilt : -kPawTilt);
      paw.Add<Image>("ui/paw", kLavenderPaw).keepsAspect = true;
    }
  }
}

}  // namespace

MenuScreenFrame AddMenuScreenFrame(Node& canvas, const std::string& titleKey) {
  if (canvas.Get<core::CanvasUtil>() == nullptr) canvas.Add<core::CanvasUtil>();
  // The backdrop is added before the frame so that the bar and the body lie over it and its touch
  // area.
  Node& backdrop = canvas.AddChild("Backdrop");
  backdrop.Add<Image>(kLavender);
  backdrop.Add<TouchArea>();
  AddPaws(backdrop);

  Node& frame = AddSafeArea(canvas).AddChild("Frame");
  frame.Add<core::RectTransformWithBanner>(
      core::RectTransformWithBanner::Options{.property = core::RectTransformProperty::Offset});

  Node& titleBar = AddAt(frame, "TitleBar", anchor::kTop, {0, 0}, {0, kTitleBarHeight});
  titleBar.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  core::ButtonExtended& back = AddIconButton(titleBar, {.id = core::ButtonID::Back,
                                                        .icon = "ui/back",
                                                        .tone = Tone::Navigation,
                                                        .size = kIconButtonSize});
  back.GetNode().Rect().Place(anchor::kTopLeft, {kScreenEdge, -kScreenEdge}, kIconButtonSize);

  // The band starts as far down as the back button and is as high, so the two share a line; on a
  // screen 1080 wide the margins leave the title 620.
  Node& titleNode = AddBand(titleBar, "Title", anchor::kTop, kScreenEdge, kIconButtonSize.y,
                            kTitleSideMargin, kTitleSideMargin);
  services::LocalizedText& title = AddText(titleNode, titleKey, OverRoom(kTitleText));

  Node& body = frame.AddChild("Body");
  body.Rect().Fill({.top = kTitleBarHeight});
  return {.frame = frame, .titleBar = titleBar, .back = back, .title = title, .body = body};
}

}  // namespace purrlo::screens::kit
