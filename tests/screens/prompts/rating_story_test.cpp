// A player who comes home after songs is asked for stars after the third: "later" puts the
// question off for nine more songs and a second "later" for good; five stars lead to the store
// and end the asking; fewer stars ask for a few words, and the question comes back three songs
// on. The game is quit and started again between the askings, and remembers each answer.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "driver/play_setup.h"
#include "engine/base/enum_names.h"
#include "engine/desktop/links.h"
#include "engine/storage/preferences.h"
#include "services/rating/rate_manager.h"
#include "support/story.h"

namespace purrlo::test {
namespace {

using core::GameState;
using services::RateManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Longer than any song.
constexpr double kSongSeconds = 120;
// Longer than a pop-up takes to come in or go.
constexpr double kTransitionSeconds = 0.5;
// The stories play 34 whole songs: under the sanitizers, at fewer frames a second.
#ifdef PURRLO_SANITIZED
constexpr int kFramesPerSecond = 20;
#else
constexpr int kFramesPerSecond = 60;
#endif
constexpr const char* kStorePage = "market://details?id=games.purrlo.cats";

class RatingStory : public testing::Test {
 protected:
  RatingStory() {
    driver::PassTheIntroductions();
    Links::OnOpened.Listen(listening, [this](std::string_view link) { opened.emplace_back(link); });
    EXPECT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  }

  // Each song played to its result and back home; the question must not come before the last.
  void PlaySongsHome(int songs) {
    for (int song = 1; song <= songs; ++song) {
      ASSERT_FALSE(IsAsked()) << "asked after " << song - 1 << " of " << songs << " songs";
      game.PlayWell();
      ASSERT_TRUE(game.WaitFor(GameState::Complete, kSongSeconds)) << NameOf(game.State());
      game.LetGo();
      ASSERT_TRUE(driver::BackHome(game));
      game.Wait(kTransitionSeconds);
    }
  }

  bool IsAsked() const { return game.IsTappable("Rate"); }

  void Answer(std::string_view button) {
    ASSERT_TRUE(game.TapWhenShown(button));
    game.Wait(kTransitionSeconds);
  }

  void Restart() {
    game.Restart();
    ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  }

  Story game{EngineSetup(), kFramesPerSecond};
  std::vector<std::string> opened;
  Scope listening;
};

TEST_F(RatingStory, LaterAsksAgainNineSongsOn) {
  PlaySongsHome(3);
  ASSERT_TRUE(IsAsked());
  EXPECT_EQ(game.ShownText("StarCount"), "5");
  Answer("Skip");
  EXPECT_FALSE(game.IsShown("Rate"));

  Restart();
  PlaySongsHome(9);
  EXPECT_TRUE(IsAsked());
  EXPECT_THAT(opened, IsEmpty());
}

TEST_F(RatingStory, ASecondLaterNeverAsksAgain) {
  // A player who put the question off once, eight songs ago.
  Preferences::SetInt(RateManager::KEY_SKIP, 1);
  Preferences::SetInt(RateManager::KEY_RECORD, 8);
  Preferences::Save();
  Restart();
  PlaySongsHome(1);
  ASSERT_TRUE(IsAsked());
  Answer("Skip");

  Restart();
  PlaySongsHome(9);
  EXPECT_FALSE(IsAsked());
  EXPECT_THAT(opened, IsEmpty());
}

TEST_F(RatingStory, FiveStarsLeadToTheStorePageAndTheQuestionNeverComesBack) {
  PlaySongsHome(3);
  ASSERT_TRUE(IsAsked());
  Answer("Rate");
  EXPECT_FALSE(game.IsShown("Rate"));
  EXPECT_THAT(opened, ElementsAre(kStorePage));

  Restart();
  PlaySongsHome(3);
  EXPECT_FALSE(IsAsked());
  // Not a "later": nine songs would not bring it back either.
  EXPECT_EQ(RateManager::SkipCount(), RateManager::maxSkipCount);
  EXPECT_THAT(opened, ElementsAre(kStorePage));
}

TEST_F(RatingStory, FewerStarsAskForAFewWordsAndTheQuestionComesBackThreeSongsOn) {
  PlaySongsHome(3);
  ASSERT_TRUE(IsAsked());
  game.Tap("Star3");
  EXPECT_EQ(game.ShownText("StarCount"), "3");
  Answer("Rate");
  EXPECT_FALSE(game.IsShown("Rate"));
  ASSERT_TRUE(game.TapWhenShown("TextField"));
  game.Type("More songs about fish, please");
  Answer("Send");
  EXPECT_FALSE(game.IsShown("Send"));
  EXPECT_THAT(opened, IsEmpty());

  Restart();
  PlaySongsHome(3);
  EXPECT_TRUE(IsAsked());
}

}  // namespace
}  // namespace purrlo::test
