// The HUD of a song over the room, as the play frame shows it: the star bar partly filled with its
// first star lit, the pause button and the score; once with the one life of a new player, which
// shows no heart, and once with the extra hearts, one of them lost.

#include "core/states/states_manager.h"
#include "engine/draw/canvas.h"
#include "engine/motion/tweening.h"
#include "gallery/pages.h"
#include "gallery/poster.h"
#include "gameplay/score/scores_manager.h"
#include "screens/home/booster_layout.h"
#include "screens/hud/hud_layout.h"
#include "screens/hud/lives_layout.h"
#include "screens/kit/button.h"
#include "screens/kit/placing.h"

namespace purrlo::gallery {
namespace {

namespace kit = screens::kit;

// Where the shelves stand, as a share of the screen's height.
constexpr float kShelfLine = 0.3f;
constexpr float kSideMiddle = 266;
// Design pixels of the top area, as the home canvas makes it.
constexpr float kTopAreaHeight = 420;
constexpr int kScore = 248;
constexpr float kProgress = 0.42f;
// Where the song's stars fall, as the star manager has them.
const std::vector<float> kStarShares{0.2f, 0.5f, 0.9f};

void BuildRoom(Node& root) {
  Node& canvas = AddCanvas(root, "Room", {0});
  Node& line = canvas.AddChild("Line");
  line.Rect().Place({0.5f, kShelfLine}, {0, 0}, {0, 0});
  Show(line, {0, 0}, "rooms/default/wall");
  Show(line, {0, 0}, "rooms/default/table");
  AddStillCat(line, {-kSideMiddle, -54}, kBrown, "bite", 0.1f);
  AddStillCat(line, {kSideMiddle, -54}, kPink, "idle");
}

Node& BuildTopArea(Node& root) {
  Node& canvas = AddCanvas(root, "HomeCanvas");
  Node& safe = AddSafeArea(canvas);
  Node& topArea = screens::kit::AddAt(safe, "TopArea", anchor::kTop, {0, 0}, {0, kTopAreaHeight});
  topArea.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  return topArea;
}

// `lives` of the row's `hearts` left.
void BuildHud(Node& root, int hearts, int lives) {
  BuildRoom(root);
  Node& topArea = BuildTopArea(root);
  screens::HudParts hud = screens::BuildHud(topArea);
  screens::LivesParts row = screens::BuildLivesRow(topArea);
  hud.gameplayUI.SetDisappear();
  tween::After(hud.gameplayUI, 0.05f, [hud, row, hearts, lives] {
    hud.gameplayUI.Show(false);
    hud.progressionBar.SetStarPosition(kStarShares);
    hud.progressionBar.SetProgress(kProgress);
    hud.progressionBar.ActivateStar(0);
    row.lifeManager.Initialize(hearts);
    row.lifeManager.SetLife(lives);
  }).RealTime();
  // Once the score has shown the 0 of its first frame.
  tween::After(hud.gameplayUI, 0.2f, [] {
    gameplay::ScoresManager::OnPlayerScoreThisSongChanged.Raise(kScore);
  }).RealTime();
}

// The home screen with the extra hearts taken: the row stands below the settings button. The state
// machine, still loading, puts the row there.
void BuildHomeWithBooster(Node& root) {
  BuildRoom(root);
  root.AddChild("StatesManager").Add<core::StatesManager>();
  Node& topArea = BuildTopArea(root);
  kit::AddIconButton(topArea, {.id = core::ButtonID::Settings,
                               .icon = "ui/gear",
                               .tone = kit::Tone::Navigation,
                               .size = kit::kIconButtonSize})
      .GetNode()
      .Rect()
      .Place(anchor::kTopLeft, {36, -36}, kit::kIconButtonSize);
  screens::LivesParts row = screens::BuildLivesRow(topArea);
  tween::After(row.lifeManager, 0.05f, [row] { row.lifeManager.Initialize(3); }).RealTime();
}

// The booster's button offered, and taken, at the right of the home screen over the menu.
void BuildBoosterButtons(Node& root) {
  BuildRoom(root);
  Node& safe = AddSafeArea(AddCanvas(root, "HomeCanvas"));
  for (const bool isTaken : {false, true}) {
    Node& slot = screens::kit::AddAt(safe, "Slot", anchor::kBottomRight,
                                     {isTaken ? -36.f : -220.f, 330}, kit::kIconButtonSize);
    screens::BoosterButtonParts booster = screens::BuildBoosterButton(slot);
    tween::After(booster.view, 0.05f, [booster, isTaken] {
      booster.view.Show();
      booster.view.SetStateAnimator();
      if (isTaken) booster.view.OnExtraHeartsActivated();
    }).RealTime();
  }
}

}  // namespace

void AddHudPages(Pages& pages) {
  pages.push_back({"hud", [](Node& root) { BuildHud(root, 1, 1); }});
  pages.push_back({"hud-booster", [](Node& root) { BuildHud(root, 3, 2); }});
  pages.push_back({"hud-home-booster", BuildHomeWithBooster});
  pages.push_back({"booster-button", BuildBoosterButtons});
}

}  // namespace purrlo::gallery
