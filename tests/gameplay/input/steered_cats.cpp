/*
 * Builds the scene that the steering tests share, with two cats, a canvas with touch panels and a
 * state machine, and records what the panels and cats announce. The constructor makes the managers
 * first, then the scene, then the listeners, and launches the engine last, so that the listeners
 * are in place before the launch. Tests then set the state with Play or Change, move fingers at
 * OnLeft and OnRight, step frames and read Heard.
 */
#include "gameplay/input/steered_cats.h"

#include <fmt/core.h>

#include "core/game_system.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"

namespace purrlo::test {

using core::GameState;
using gameplay::CatSwipeControl;

namespace {

// Where the cats stand, in world units: their Home places, on the cats' line of a 9:16 screen.
constexpr float kHomeX = 2.5f;
constexpr float kFeetY = -1.78f;
constexpr float kMouthY = 180 / kPixelsPerUnit;

}  // namespace

SteeredCats::SteeredCats(Vec2 screen) : engine({.device = {.screenSize = screen}}) {
  Node& managers = Scenes::Root().AddChild("Managers");
  managers.Add<core::GameSystem>();
  states = &managers.Add<core::StatesManager>();
  Spawn([this](Node& scene) { Build(scene); }, Scenes::Current());

  const auto hear = [this](const std::string& what) {
    // The listener keeps its own copy of the text, since the string that the reference names is
    // gone after the Listen call.
    return [this, what] { heard_.push_back(what); };
  };
  CatSwipeControl::OnPointerLeftDown.Listen(listening_, hear("left down"));
  CatSwipeControl::OnPointerLeftUp.Listen(listening_, hear("left up"));
  CatSwipeControl::OnPointerRightDown.Listen(listening_, hear("right down"));
  CatSwipeControl::OnPointerRightUp.Listen(listening_, hear("right up"));
  CatSwipeControl::OnPointerLeftMove.Listen(listening_, [this](Vec2 step) {
    heard_.push_back(fmt::format("left move {} {}", step.x, step.y));
  });
  CatSwipeControl::OnPointerRightMove.Listen(listening_, [this](Vec2 step) {
    heard_.push_back(fmt::format("right move {} {}", step.x, step.y));
  });
  // Build has set left and right by now; before Spawn they are null.
  left->OnTurn.Listen(listening_, [this](float scale) { leftFacing = scale; });
  right->OnTurn.Listen(listening_, [this](float scale) { rightFacing = scale; });
  engine.Launch();
}

void SteeredCats::Build(Node& scene) {
  Node& world = scene.AddChild("World");
  Node* mouths[2];
  gameplay::CatMovement* cats[2];
  for (const bool isLeft : {true, false}) {
    Node& cat = world.AddChild(isLeft ? "LeftCat" : "RightCat");
    cat.SetPosition({isLeft ? -kHomeX : kHomeX, kFeetY});
    Node& mouth = cat.AddChild("Mouth");
    mouth.SetPosition({0, kMouthY});
    mouths[isLeft ? 0 : 1] = &mouth;
    cats[isLeft ? 0 : 1] = &gameplay::AddCatMovement(cat, isLeft);
  }
  left = cats[0];
  right = cats[1];

  // The panels take references to both cats and both mouths, so these have to exist first.
  Node& canvas = AddCanvas(scene, "Canvas");
  auto& canvasUtil = canvas.Add<core::CanvasUtil>();
  const gameplay::CatTouchPanels panels =
      gameplay::BuildCatTouchPanels(canvas, {.canvasUtil = canvasUtil,
                                             .leftCat = *left,
                                             .rightCat = *right,
                                             .leftMouth = *mouths[0],
                                             .rightMouth = *mouths[1]});
  // The members of panels are references, so these addresses stay good after the local struct is
  // gone.
  leftPanel = &panels.left;
  rightPanel = &panels.right;
}

// ActionPhase follows Home during the wait, without being asked for. A failed ASSERT leaves only
// this function, so the test body still goes on after it.
void SteeredCats::Play() {
  ASSERT_TRUE(states->ChangeToHome(false));
  engine.Wait(0.55);
  ASSERT_EQ(states->GAMESTATE(), GameState::ActionPhase);
  Change(GameState::Playing);
}

void SteeredCats::Change(GameState state) {
  ASSERT_TRUE(states->ChangeGameState(state)) << static_cast<int>(state);
  engine.Step();
}

void SteeredCats::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.Step();
}

// The offset is not clamped: on a screen 540 wide, OnLeft() is at x 135 and OnLeft(500) at 635,
// past the right edge.
Vec2 SteeredCats::OnLeft(float dx) const {
  const Vec2 screen = Device::Current().screenSize;
  return {screen.x / 4 + dx, screen.y / 2};
}

Vec2 SteeredCats::OnRight(float dx) const {
  const Vec2 screen = Device::Current().screenSize;
  return {screen.x * 3 / 4 + dx, screen.y / 2};
}

std::vector<std::string> SteeredCats::Heard() {
  return std::exchange(heard_, {});
}

}  // namespace purrlo::test
