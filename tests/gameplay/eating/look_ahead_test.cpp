#include <gmock/gmock.h>

#include <optional>

#include "engine/scene/scenes.h"
#include "gameplay/cats/cat_body.h"
#include "gameplay/cats/cat_fixture.h"
#include "gameplay/eating/cat_body_anim_collision.h"
#include "gameplay/eating/cat_eating.h"
#include "gameplay/input/cat_movement.h"
#include "notes/items/note_templates.h"
#include "notes/items/short_note.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameState;

// A cat that goes the same way each frame while it is steered, however it is dragged.
class SteadyCat : public gameplay::CatMovement {
 public:
  SteadyCat() : CatMovement(true) {}

  void LerpPositionX(float, float) override { SetPositionX(GetPositionX() + stepPerFrame); }

  float stepPerFrame = 0;
};

// The left cat alone with its mouth and look-ahead, at x -3, during play.
class LookAhead : public testing::Test {
 protected:
  static constexpr float kCatX = -3;

  LookAhead() {
    states = &AddGameplayManagers();
    Node& cat = Scenes::Current().AddChild("LeftCat");
    cat.SetPosition({kCatX, 0});
    movement = &cat.Add<SteadyCat>();
    gameplay::CatBody body = gameplay::BuildGameplayCatBody(cat, *movement);
    eating.emplace(gameplay::BuildCatEating(cat, *movement, body.vfx));
    eating->lookAhead.onCatEatingShortNoteAnimEvent.Listen(
        listening, [this](int index) { opened.push_back(index); });
    game.Launch();
    for (const GameState state : {GameState::Home, GameState::ActionPhase, GameState::Playing}) {
      game.Wait(core::StatesManager::kStateLockedSeconds + 0.05);
      states->ChangeGameState(state);
    }
  }

  // Food that has just come into sight at that x, above the mouth.
  void FoodAt(float x, int index) {
    notes::ShortNote& food = notes::BuildShortNote(Scenes::Current(), false);
    auto note = std::make_shared<core::NoteData>();
    note->index = index;
    food.InitNote(note, core::CatIndex::Left);
    food.GetNode().SetWorldPosition({x, eating->mouth.WorldPosition().y + 0.4f});
  }

  TestEngine game;
  core::StatesManager* states = nullptr;
  SteadyCat* movement = nullptr;
  std::optional<gameplay::CatEating> eating;
  Scope listening;
  std::vector<int> opened;
};

TEST_F(LookAhead, OpensTheMouthForFoodInFrontOfItOrThatTheMovingCatWillReachInHalfASecond) {
  // A thirtieth of a unit a frame at 60 frames a second: a unit in half a second.
  movement->stepPerFrame = 1.0f / 30;
  game.Step();
  game.Step();
  FoodAt(kCatX + 0.5f, 0);
  FoodAt(kCatX + 1.5f, 1);
  FoodAt(kCatX - 0.5f, 2);
  game.Step();
  EXPECT_THAT(opened, testing::ElementsAre(0));
}

TEST_F(LookAhead, ACatStandingStillOpensItsMouthOnlyForFoodRightInFrontOfIt) {
  game.Step();
  FoodAt(kCatX + 0.2f, 0);
  FoodAt(kCatX + 0.5f, 1);
  FoodAt(kCatX - 0.5f, 2);
  game.Wait(0.1);
  EXPECT_THAT(opened, testing::ElementsAre(0));
}

}  // namespace
}  // namespace purrlo::test
