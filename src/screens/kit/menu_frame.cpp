#include "screens/kit/menu_frame.h"

#include "core/ui/animated_anchor_position.h"
#include "core/ui/animated_ui_fade.h"
#include "core/ui/rect_transform_with_banner.h"
#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "screens/kit/button.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/text.h"

namespace purrlo::screens::kit {
namespace {

// A pale wall of the navigation's colour, as the shop's.
constexpr Color kWall = Color::Hex(0xebe4fb);
constexpr Color kPawPrint = kWhite.WithAlpha(0.6f);
constexpr float kPawSize = 96;
constexpr float kPawSpacing = 240;
constexpr float kPawTurn = -18;

constexpr float kEdge = 36;
constexpr float kMenuTitleText = 76;
// How far above its place the bar waits, hidden.
constexpr float kBarRise = 260;

void AddPawPrints(Node& wall) {
  Node& prints = wall.AddChild("PawPrints");
  prints.Rect().Fill();
  const Vec2 size = wall.Rect().Size();
  int row = 0;
  for (float y = kPawSpacing / 2; y < size.y + kPawSpacing; y += kPawSpacing * 0.6f, ++row) {
    const float shift = row % 2 == 0 ? 0 : kPawSpacing / 2;
    for (float x = shift; x < size.x + kPawSpacing; x += kPawSpacing) {
      Node& paw = prints.AddChild("Paw");
      paw.Rect().Place(anchor::kTopLeft, {x, -y}, Vec2(kPawSize));
      paw.SetRotation(kPawTurn);
      paw.Add<Image>("ui/paw", kPawPrint).keepsAspect = true;
    }
  }
}

core::AnimatedUI& FadeIn(Node& node) {
  node.Add<Group>();
  return node.Add<core::AnimatedUIFade>();
}

}  // namespace

MenuFrameParts AddMenuFrame(Node& canvas, std::string name, const std::string& titleKey,
                            std::vector<core::GameState> bannerStates) {
  Node& root = canvas.AddChild(std::move(name));
  root.Rect().Fill();
  root.Add<TouchArea>();

  Node& wall = root.AddChild("Wall");
  wall.Rect().Fill();
  wall.Add<Image>(kWall);
  AddPawPrints(wall);
  core::AnimatedUI& wallElement = FadeIn(wall);

  Node& frame = AddSafeArea(root).AddChild("BelowBanner");
  frame.Rect().Fill();
  frame.Add<core::RectTransformWithBanner>(core::RectTransformWithBanner::Options{
      .property = core::RectTransformProperty::Offset, .updateOnStates = std::move(bannerStates)});

  Node& bar = AddAt(frame, "TitleBar", anchor::kTop, {0, 0}, {0, kMenuTitleBarHeight});
  bar.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  bar.Add<Group>();
  auto& barElement = bar.Add<core::AnimatedAnchorPosition>(Vec2(0), Vec2(0, kBarRise));

  core::ButtonExtended& back = AddIconButton(bar, {.id = core::ButtonID::Back,
                                                   .icon = "ui/back",
                                                   .tone = Tone::Navigation,
                                                   .size = kIconButtonSize});
  back.GetNode().Rect().Place(anchor::kLeft, {kEdge, 0}, kIconButtonSize);
  Node& titleNode = bar.AddChild("Title");
  const float side = kEdge * 2 + kIconButtonSize.x;
  titleNode.Rect().Fill({.left = side, .right = side});
  services::LocalizedText& title = AddText(titleNode, titleKey, OverRoom(kMenuTitleText));

  Node& body = frame.AddChild("Body");
  body.Rect().Fill({.top = kMenuTitleBarHeight});
  core::AnimatedUI& bodyElement = FadeIn(body);

  return {root, back, title, bar, body, {&wallElement, &barElement, &bodyElement}};
}

}  // namespace purrlo::screens::kit
