/*
 * Builds the shell of a full menu screen: a root that takes touches and fades, an optional wall of
 * paw prints, and a title bar and body inside the safe area. The wall hangs straight from the
 * root, while the bar and body hang from a frame that shifts for the banner, so the wall stays put
 * when the banner shows. This code starts none of the three animations; it returns them for the
 * screen to play. AddMenuColumn then places cards under the returned body.
 */
#include "screens/kit/menu_frame.h"

#include "core/ui/animated_anchor_position.h"
#include "core/ui/animated_ui_fade.h"
#include "core/ui/animated_ui_zoom.h"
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

// The paw prints stand upright in a staggered grid from the top, enough of them for the widest and
// the tallest screens.
constexpr int kPawColumns = 9;
constexpr int kPawRows = 18;
constexpr float kPawPitch = 180;
constexpr float kPawRowPitch = 150;
constexpr float kPawSize = 64;

constexpr float kMenuTitleText = 76;
// The title keeps clear of the corners, where the back button and a counter stand.
constexpr float kTitleSide = 260;

// Seconds. The screen comes in quickly; its parts follow.
constexpr float kScreenAppearSeconds = 0.2f;
constexpr float kPartsDelay = 0.05f;
// How far above its place the bar waits, hidden.
constexpr float kBarRise = 260;
constexpr float kBodyStartScale = 0.96f;

void AddPawPrints(Node& wall) {
  Node& paws = wall.AddChild("PawPrints");
  for (int row = 0; row < kPawRows; ++row) {
    const float stagger = row % 2 == 0 ? 0 : kPawPitch / 2;
    for (int column = 0; column < kPawColumns; ++column) {
      // Columns 0 to 8 run from -720 to 720 with column 4 in the middle; odd rows shift by 90, so
      // they run from -630 to 810.
      const float x = (static_cast<float>(column) - (kPawColumns - 1) / 2.f) * kPawPitch + stagger;
      // Down is negative: row 0 is centred 75 below the top and row 17 is centred 2625 below it.
      const float y = -kPawRowPitch / 2 - static_cast<float>(row) * kPawRowPitch;
      Node& paw = AddAt(paws, "Paw", anchor::kTop, {x, y}, Vec2(kPawSize));
      paw.Add<Image>("ui/paw", kLavenderPaw).keepsAspect = true;
    }
  }
}

// The parts come in while the screen fades, and leave with it: the screen's fade switches it off.
core::AnimatedUI& AsPart(core::AnimatedUI& element) {
  element.appearDelay = kPartsDelay;
  element.deactivateOnDisappear = false;
  return element;
}

}  // namespace

MenuFrameParts AddMenuFrame(Node& canvas, std::string name, MenuFrameLook look) {
  // A canvas that already has the component keeps it, so a second frame on the same canvas adds no
  // second one.
  if (canvas.Get<core::CanvasUtil>() == nullptr) canvas.Add<core::CanvasUtil>();
  Node& root = canvas.AddChild(std::move(name));
  root.Rect().Fill();
  root.Add<TouchArea>();
  root.Add<Group>();
  auto& fade = root.Add<core::AnimatedUIFade>();
  fade.appearDelay = 0;
  fade.appearDuration = kScreenAppearSeconds;

  // The wall goes in before the frame so that it lies behind the bar and the body.
  if (look.wall) AddMenuWall(root);

  Node& frame = AddSafeArea(root).AddChild("BelowBanner");
  frame.Rect().Fill();
  // The states are moved out of `look` here, so they must not be read from it further down;
  // titleKey and backId are still whole.
  frame.Add<core::RectTransformWithBanner>(
      core::RectTransformWithBanner::Options{.property = core::RectTransformProperty::Offset,
                                             .updateOnStates = std::move(look.bannerStates)});

  Node& bar = AddAt(frame, "TitleBar", anchor::kTop, {0, 0}, {0, kMenuTitleBarHeight});
  // With the anchors spread to both top corners, the width of 0 means no difference from the
  // frame's own width.
  bar.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  bar.Add<Group>();
  // The place when shown comes first, then the hidden one, 260 up: 90 more than the bar's height
  // of 170.
  auto& barElement = AsPart(bar.Add<core::AnimatedAnchorPosition>(Vec2(0), Vec2(0, kBarRise)));

  core::ButtonExtended& back = AddIconButton(
      bar,
      {.id = look.backId, .icon = "ui/back", .tone = Tone::Navigation, .size = kIconButtonSize});
  back.GetNode().Rect().Place(anchor::kTopLeft, {kMenuEdge, -kMenuEdge}, kIconButtonSize);
  back.GetNode().SetName("Back");
  Node& corner = AddAt(bar, "Corner", anchor::kTopRight, {-kMenuEdge, -kMenuEdge}, kIconButtonSize);
  // On a screen 1080 wide, 260 kept at each side leaves the title 560.
  Node& titleNode =
      AddBand(bar, "Title", anchor::kTop, kMenuEdge, kIconButtonSize.y, kTitleSide, kTitleSide);
  services::LocalizedText& title = AddText(titleNode, look.titleKey, OverRoom(kMenuTitleText));

  Node& body = frame.AddChild("Body");
  body.Rect().Fill({.top = kMenuTitleBarHeight});
  body.Add<Group>();
  // The order is the reverse of the bar's: the hidden scale comes first and the full size second.
  auto& bodyElement = AsPart(body.Add<core::AnimatedUIZoom>(Vec2(kBodyStartScale), Vec2(1)));

  // The references and the animation pointers lead to parts of the nodes built above, so they hold
  // only while those nodes live.
  return {.root = root,
          .back = back,
          .title = title,
          .titleBar = bar,
          .corner = corner,
          .body = body,
          .fade = fade,
          .animations = {&barElement, &bodyElement, &fade}};
}

Node& AddMenuWall(Node& parent) {
  Node& wall = parent.AddChild("Wall");
  wall.Rect().Fill();
  wall.Add<Image>(kLavender);
  AddPawPrints(wall);
  return wall;
}

Node& AddMenuColumn(Node& body, std::string name, float top, float bottom) {
  Node& column = body.AddChild(std::move(name));
  // The anchors meet at the middle across and stretch from foot to top, so side margins of -500
  // reach outwards to a column 1000 wide whatever the body's width.
  column.Rect().SetAnchors({anchor::kBottom, anchor::kTop});
  column.Rect().SetMargins({.left = -kMenuColumnWidth / 2,
                            .top = top,
                            .right = -kMenuColumnWidth / 2,
                            .bottom = bottom});
  return column;
}

}  // namespace purrlo::screens::kit
