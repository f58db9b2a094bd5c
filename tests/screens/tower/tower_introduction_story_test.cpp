#include <string>
#include <vector>

#include "core/tutorial/tutorial_steps.h"
#include "meta/shop/shop_manager.h"
#include "screens/tower/character_slot.h"
#include "tower_story.h"

namespace purrlo::test {
namespace {

using core::TutorialID;
using core::TutorialSteps;

// The steps of the tower's introduction, each an overlay that says what to tap.
enum class Step { Decoration, SelectDecoration, Place, SelectCat, Ending };

struct Overlay {
  Step step;
  const char* says;
};

constexpr Overlay kOverlays[] = {
    {Step::Decoration, "Select Your Decorations"},
    {Step::SelectDecoration, "Collect Your Reward"},
    {Step::Place, "Select Your Favorite Cats"},
    {Step::SelectCat, "Collect Your Reward"},
};

constexpr const char* kEndingTitle = "All settled in!";
// Real seconds for a step's overlay to come: its half-second wait, the focus and the hammer.
constexpr double kStepSeconds = 6;

class TowerIntroductionStory : public TowerStory {
 protected:
  TowerIntroductionStory() {
    // New to the tower: the home screen introduces it.
    TutorialSteps::SetDefaultTutorial(TutorialID::Building);
    Preferences::Save();
  }

  void ComeFromTheHomeScreen() {
    ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10));
    ASSERT_TRUE(game.WaitUntil([this] { return game.Says("Let's build a house together"); }, 5));
    game.Tap("TutorialTarget");
    ASSERT_TRUE(game.WaitUntil([this] { return IsInTower(); }, kLoadSeconds));
  }

  // Taps through the overlays from the one that says `from` until the one of `until`, which
  // stays on the screen untapped.
  void PlayTheSteps(Step from, Step until) {
    for (const Overlay& overlay : kOverlays) {
      if (overlay.step < from) continue;
      ASSERT_TRUE(game.WaitUntil([&] { return game.Says(overlay.says); }, kStepSeconds))
          << overlay.says;
      if (overlay.step == until) return;
      ASSERT_TRUE(game.TapWhenShown("TutorialTarget", 2)) << overlay.says;
    }
    ASSERT_TRUE(game.WaitUntil([this] { return game.Says(kEndingTitle); }, kStepSeconds));
  }

  static bool IsFinished() {
    return TutorialSteps::IsTutorialPassed(TutorialID::SelectDecoration) &&
           TutorialSteps::IsTutorialPassed(TutorialID::SelectCharacter);
  }
};

TEST_F(TowerIntroductionStory, LeadsFromTheHouseButtonToTheFirstCatAtHome) {
  ComeFromTheHomeScreen();
  // The first floor's stars count up, and it opens.
  PlayTheSteps(Step::Decoration, Step::Ending);
  EXPECT_FALSE(Floor("F01").IsLocked());
  EXPECT_FALSE(meta::BuildingManager::GetDecorationInSlot("F01_Cushion").empty());
  const std::string cat = meta::BuildingManager::GetCharacterInSlot("F01_CatBasket");
  EXPECT_FALSE(cat.empty());
  EXPECT_EQ(meta::BuildingManager::GetCatFloor(cat), 1);
  EXPECT_TRUE(IsFinished());

  Tap("OK");
  EXPECT_TRUE(Screen().IsInteractable());
  LeaveTower();
  game.Restart();
  OpenTower();
  EXPECT_TRUE(Screen().IsInteractable());
  EXPECT_FALSE(game.IsShown("TutorialTarget"));
  EXPECT_EQ(Floor("F01").CharacterSlots().front()->GetCharacterData()->id, cat);
}

class TowerIntroductionQuit : public TowerIntroductionStory,
                              public testing::WithParamInterface<Overlay> {};

// Quit with an overlay on the screen, the next visit points at the step to take again, and the
// back key leaves; coming back again, the steps lead to the end.
TEST_P(TowerIntroductionQuit, TheNextVisitGoesOnOrLeaves) {
  const Overlay quitAt = GetParam();
  ComeFromTheHomeScreen();
  PlayTheSteps(Step::Decoration, quitAt.step);
  game.Restart();
  OpenTower();
  // The first half of the introduction begins again at the slot, the cats' half at the place.
  const Step resumed = quitAt.step <= Step::SelectDecoration ? Step::Decoration : Step::Place;
  const char* says =
      resumed == Step::Decoration ? "Select Your Decorations" : "Select Your Favorite Cats";
  ASSERT_TRUE(game.WaitUntil([&] { return game.Says(says); }, kStepSeconds));
  game.Press(Key::Escape);
  ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, kLoadSeconds + 5));
  EXPECT_FALSE(game.IsShown("TutorialTarget"));

  OpenTower();
  PlayTheSteps(resumed, Step::Ending);
  EXPECT_TRUE(IsFinished());
  Tap("OK");
  LeaveTower();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, TowerIntroductionQuit, testing::ValuesIn(kOverlays),
                         [](const testing::TestParamInfo<Overlay>& step) {
                           return "Step" + std::to_string(step.index);
                         });

}  // namespace
}  // namespace purrlo::test
