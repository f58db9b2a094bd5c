// The shop is introduced once the player has two results: the overlay points at the shop's
// button, a tap on it opens the shop, and the introduction never comes again.

#include <gmock/gmock.h>

#include "core/tutorial/tutorial_steps.h"
#include "driver/visible_nodes.h"
#include "engine/storage/preferences.h"
#include "screens/tutorial/tutorial_ui.h"
#include "services/analytics/track_counter.h"
#include "support/story.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::TutorialID;

constexpr const char* kMessage = "Change Cats Skin";

TEST(ShopIntroductionStory, PointsAtTheShopOnceAndOpensIt) {
  Story game;
  Preferences::SetInt("TutorialPassed", 1);
  core::TutorialSteps::SetPassTutorial(TutorialID::Songs);
  services::TrackCounter::SetCounter(services::SongEvent::song_result, 2);
  Preferences::Save();
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));

  ASSERT_TRUE(game.WaitUntil([&] { return game.Says(kMessage); }, 5));
  const auto target = game.Visible("TutorialTarget");
  const auto button = game.Visible("SelectSkins");
  ASSERT_TRUE(target && button);
  EXPECT_TRUE(target->rect.Contains(button->rect.Center()));
  game.Tap("TutorialTarget");
  ASSERT_TRUE(game.WaitUntil([&] { return game.IsTappable("Back"); }, 3));
  EXPECT_EQ(game.State(), GameState::Shop);
  EXPECT_TRUE(screens::TutorialUI::IsTutorialPassed(TutorialID::Skins));

  game.Wait(1);
  game.Tap("Back");
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  game.Restart();
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  game.Wait(2);
  EXPECT_FALSE(game.Says(kMessage));
  EXPECT_TRUE(game.IsTappable("SelectSkins"));
}

}  // namespace
}  // namespace purrlo::test
