/*
 * Builds the start hint on a canvas and checks its words and its place by reading what is visible
 * on screen. The wording tests move a state machine through the game's states and look for exact
 * texts, because the hint chooses its words by the state that came before. The keyboard test runs
 * without a state machine, and the placement test adds the gameplay world to compare the hint with
 * the cats. The hint needs one engine step after it is built, then GuideShow, then kPopSeconds
 * before its texts are read.
 */
#include "screens/tutorial/guide_ui.h"

#include <gmock/gmock.h>

#include <array>

#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "driver/visible_nodes.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/translations.h"
#include "gameplay/score/scores_manager.h"
#include "gameplay/world/gameplay_world.h"
#include "meta/shop/shop_manager.h"
#include "screens/tutorial/guide_layout.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::StatesManager;

// Longer than the bubble's wait and its pop.
constexpr double kPopSeconds = 0.6;

// Gives the state machine one second to get there by itself and returns false if it does not, so
// callers assert on the result.
bool WaitForActionPhase(TestEngine& engine, const StatesManager& states) {
  return engine.WaitUntil([&] { return states.GAMESTATE() == GameState::ActionPhase; }, 1);
}

// Compares whole texts, so a longer line that merely contains the words does not count.
bool Shows(std::string_view text) {
  return std::ranges::any_of(driver::ListVisibleNodes(),
                             [&](const driver::VisibleNode& node) { return node.text == text; });
}

// The hint on a canvas, shown, with the state machine that its bubble follows.
class StartHint : public testing::Test {
 protected:
  StartHint() {
    Translations::SetLanguage("English");
    Node& managers = Scenes::Root().AddChild("Managers");
    managers.Add<core::GameSystem>();
    states = &managers.Add<StatesManager>();
    guide = &Spawn(screens::BuildGuide, AddCanvas(Scenes::Current(), "Home"));
    engine.Step();
    guide->GuideShow();
  }

  // ActionPhase follows Home by itself.
  void Go(GameState state) {
    // The state machine refuses a change for kStateLockedSeconds after the last one, so the lock
    // is waited out first, with a small margin.
    engine.Wait(StatesManager::kStateLockedSeconds + 0.05);
    // With Home as the last state the move is only awaited, since the machine makes it unasked;
    // the other changes are requested and must be accepted. A failed assertion ends Go alone, not
    // the test that called it.
    if (state == GameState::ActionPhase && states->LASTSTATE() == GameState::Home) {
      ASSERT_TRUE(WaitForActionPhase(engine, *states));
    } else {
      ASSERT_TRUE(states->ChangeGameState(state)) << static_cast<int>(state);
    }
    engine.Wait(kPopSeconds);
  }

  // Declared first, so the engine is up before the constructor's body adds nodes to the scene. The
  // two pointers below do not own what they point to.
  TestEngine engine;
  StatesManager* states = nullptr;
  screens::GuideUI* guide = nullptr;
};

TEST_F(StartHint, TheCatsAskForFoodAfterHomeAndToGoOnAfterAnythingElse) {
  ASSERT_TRUE(states->ChangeGameState(GameState::Home));
  engine.Wait(0.3);
  EXPECT_FALSE(Shows("We are hungry!"));
  Go(GameState::ActionPhase);
  EXPECT_TRUE(Shows("We are hungry!"));
  EXPECT_TRUE(Shows("Hold both sides to start"));
  Go(GameState::Playing);
  EXPECT_FALSE(Shows("We are hungry!"));

  // A revive is a start that does not come from Home, so the bubble changes to the words for going
  // on.
  Go(GameState::ShowRevive);
  Go(GameState::Revive);
  EXPECT_TRUE(Shows("Ready?"));
  EXPECT_TRUE(Shows("Hold both sides to go on"));
  for (const GameState state : {GameState::Playing, GameState::Complete, GameState::Restart}) {
    Go(state);
  }
  EXPECT_TRUE(Shows("Ready?"));

  // The same way out of a song as above, but through Home instead of Restart, which is enough to
  // bring the first words back.
  for (const GameState state :
       {GameState::Playing, GameState::Complete, GameState::Home, GameState::ActionPhase}) {
    Go(state);
  }
  EXPECT_TRUE(Shows("We are hungry!"));
  EXPECT_FALSE(Shows("Ready?"));
}

TEST(StartHintKeys, WithoutATouchScreenTheBubbleNamesTheKeys) {
  for (const bool hasTouchScreen : {true, false}) {
    SCOPED_TRACE(hasTouchScreen ? "touch screen" : "keyboard");
    TestEngine engine({.device = {.hasTouchScreen = hasTouchScreen}});
    Translations::SetLanguage("English");
    screens::GuideUI& guide = Spawn(screens::BuildGuide, AddCanvas(Scenes::Current(), "Home"));
    engine.Step();
    guide.GuideShow();
    engine.Wait(kPopSeconds);
    EXPECT_TRUE(Shows("Hold both sides to start"));
    // Comparing with the negated flag tests both directions: the line about keys must appear on a
    // keyboard device and must be absent on a touch screen.
    EXPECT_EQ(Shows("Keyboard: hold Space, steer with A D and ← →"), !hasTouchScreen);
  }
}

// Over the cats of play at each screen shape: a paw under each and the bubble above them, between
// the two where they wait for play; the paws follow the cats aside for the revive screen.
TEST(StartHintPlace, ThePawsAndTheBubbleStandOverTheCatsOnEveryShape) {
  for (const Vec2 size : std::array<Vec2, 3>{{{540, 960}, {540, 1200}, {768, 1024}}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    EngineSetup setup;
    setup.device.SetScreen(size);
    TestEngine engine(setup);
    meta::ShopManager::Initialize();
    Node& managers = Scenes::Root().AddChild("Managers");
    managers.Add<core::GameSystem>();
    StatesManager& states = managers.Add<StatesManager>();
    gameplay::BuildScoresManager(managers);
    const gameplay::GameplayWorld world = Spawn(gameplay::BuildGameplayWorld, Scenes::Current());
    screens::GuideUI& guide = Spawn(screens::BuildGuide, AddCanvas(Scenes::Current(), "Home"));
    engine.Step();
    ASSERT_TRUE(states.ChangeGameState(GameState::Home));
    ASSERT_TRUE(WaitForActionPhase(engine, states));
    guide.GuideShow();

    // Cats and hint are compared in screen pixels with y growing upwards, so a paw lies below the
    // feet when its y is smaller, and the bubble stands above them when its lower edge is greater.
    // With isBetween the bubble must also reach past both cats' feet, left and right.
    const auto expectOverCats = [&](bool isBetween) {
      engine.Wait(kPopSeconds);
      const Box bubble = Scenes::Current().Find("Bubble")->Rect().OnScreen();
      for (const gameplay::GameplayCat* cat : {&world.left, &world.right}) {
        const Vec2 feet = Camera::WorldToScreen() * cat->node.WorldPosition();
        const Node& paw = *Scenes::Current().Find(cat == &world.left ? "LeftPaw" : "RightPaw");
        EXPECT_NEAR(paw.WorldPosition().x, feet.x, 1);
        EXPECT_LT(paw.WorldPosition().y, feet.y);
        EXPECT_GT(bubble.min.y, feet.y);
        if (isBetween) {
          EXPECT_LT(bubble.min.x, feet.x);
          EXPECT_GT(bubble.max.x, feet.x);
        }
      }
    };
    expectOverCats(true);
    for (const GameState state : {GameState::Playing, GameState::ShowRevive}) {
      engine.Wait(StatesManager::kStateLockedSeconds + 0.05);
      ASSERT_TRUE(states.ChangeGameState(state));
    }
    // The cats get a second to move aside before the hint is shown again. The bubble need not span
    // them any more, hence false below.
    engine.Wait(1);
    guide.GuideShow();
    expectOverCats(false);
  }
}

}  // namespace
}  // namespace purrlo::test
