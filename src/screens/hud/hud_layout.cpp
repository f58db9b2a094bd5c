#include "screens/hud/hud_layout.h"

#include <vector>

#include "core/ui/animated_ui_fade.h"
#include "core/ui/sprite_states.h"
#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "screens/hud/hud_strip.h"
#include "screens/kit/button.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"

namespace purrlo::screens {
namespace {

using hud::kBarSideRoom;
using hud::kEdge;
using hud::kStripHeight;
using hud::kStripMiddle;
using kit::AddAt;

// Design pixels.
constexpr float kBarHeight = 56;
// The fill sits inside the pill's rim.
constexpr Insets kFillMargins{.left = 12, .top = 11, .right = 12, .bottom = 11};
constexpr Vec2 kStarSize{84, 84};
constexpr int kStarCount = 3;
constexpr float kScoreText = 120;
constexpr Vec2 kScoreSize{640, 140};
// Close under the strip, as the play frame has it.
constexpr float kScoreTop = kEdge + kStripHeight - 8;

constexpr const char* kStarLit = "props/star";
constexpr const char* kStarUnlit = "props/star_empty";

// An element of the HUD, which fades in and out as a whole.
core::AnimatedUI& Fading(Node& node) {
  node.Add<Group>();
  return node.Add<core::AnimatedUIFade>();
}

SongProgressionBar& AddBar(Node& hudNode) {
  // As wide as the top area leaves between the hearts' room and the same room on the right, so
  // that the bar stands in the middle over the score.
  Node& bar = hudNode.AddChild("SongProgressionBar");
  const float top = kStripMiddle - kBarHeight / 2;
  bar.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  bar.Rect().SetMargins(
      {.left = kBarSideRoom, .top = top, .right = kBarSideRoom, .bottom = -(top + kBarHeight)});
  kit::Outlined(bar, "ui/pill", kit::kPaper);

  Node& fillNode = bar.AddChild("Fill");
  fillNode.Rect().Fill(kFillMargins);
  auto& fill = fillNode.Add<Image>("ui/bar_fill");
  fill.fill = 0;

  // Over the fill's stretch, so that a star lights where the fill reaches its share of the song.
  Node& starsGroup = bar.AddChild("Stars");
  starsGroup.Rect().Fill(kFillMargins);
  std::vector<core::SpriteStates*> stars;
  for (int i = 0; i < kStarCount; ++i) {
    Node& star = AddAt(starsGroup, "Star", anchor::kCenter, {0, 0}, kStarSize);
    star.Add<Image>(kStarUnlit).keepsAspect = true;
    stars.push_back(&star.Add<core::SpriteStates>(kStarLit, kStarUnlit));
  }
  return bar.Add<SongProgressionBar>(SongProgressionBar::Parts{fill, std::move(stars), starsGroup});
}

ScoreText& AddScore(Node& hudNode) {
  Node& score = AddAt(hudNode, "Score", anchor::kTop, {0, -kScoreTop}, kScoreSize);
  auto& label = score.Add<Label>("0", kit::OverRoom(kScoreText));
  return score.Add<ScoreText>(label);
}

PauseBtn& AddPauseButton(Node& hudNode) {
  core::ButtonExtended& button = kit::AddIconButton(hudNode, {.id = core::ButtonID::Pause,
                                                              .icon = "ui/pause",
                                                              .tone = kit::Tone::Navigation,
                                                              .size = kit::kIconButtonSize});
  button.GetNode().Rect().Place(anchor::kTopRight, {-kEdge, -kEdge}, kit::kIconButtonSize);
  return button.GetNode().Add<PauseBtn>(button);
}

}  // namespace

HudParts BuildHud(Node& topArea) {
  Node& hudNode = topArea.AddChild("GameplayUI");
  hudNode.Rect().Fill();
  auto& group = hudNode.Add<Group>();

  SongProgressionBar& bar = AddBar(hudNode);
  core::AnimatedUI& progressionElement = Fading(bar.GetNode());
  ScoreText& score = AddScore(hudNode);
  core::AnimatedUI& scoreElement = Fading(score.GetNode());
  PauseBtn& pause = AddPauseButton(hudNode);
  core::AnimatedUI& pauseElement = Fading(pause.GetNode());

  auto& gameplayUI = hudNode.Add<GameplayUI>(GameplayUI::Parts{
      .group = group,
      .scoreText = score,
      .gameplayUI = {&progressionElement, &scoreElement, &pauseElement},
  });
  return {gameplayUI, bar, scoreElement, progressionElement, pause};
}

}  // namespace purrlo::screens
