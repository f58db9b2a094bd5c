// A player who has enjoyed three songs is asked for stars on the way home: puts it off once, and
// another time rates fully and is taken to the store.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "driver/play_setup.h"
#include "engine/base/enum_names.h"
#include "engine/desktop/links.h"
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
constexpr double kTransitionSeconds = 0.5;

class RatingStory : public testing::Test {
 protected:
  RatingStory() {
    driver::PassTheIntroductions();
    Links::OnOpened.Listen(listening, [this](std::string_view link) { opened.emplace_back(link); });
    EXPECT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  }

  // Each song to the result and back home, where the question comes up after the third.
  void PlayThreeSongs() {
    for (int song = 1; song <= 3; ++song) {
      EXPECT_FALSE(game.IsShown("Rate")) << song;
      game.PlayWell();
      ASSERT_TRUE(game.WaitFor(GameState::Complete, kSongSeconds)) << NameOf(game.State());
      game.LetGo();
      ASSERT_TRUE(driver::BackHome(game));
      game.Wait(kTransitionSeconds);
    }
    ASSERT_TRUE(game.IsTappable("Rate"));
    EXPECT_EQ(RateManager::RecordCount(), 0);
  }

  Story game;
  std::vector<std::string> opened;
  Scope listening;
};

TEST_F(RatingStory, LaterClosesTheQuestionAndTheNextSongStartsUnderTheThumbs) {
  PlayThreeSongs();
  ASSERT_TRUE(game.TapWhenShown("Skip"));
  game.Wait(kTransitionSeconds);
  EXPECT_FALSE(game.IsShown("Rate"));
  EXPECT_EQ(RateManager::SkipCount(), 1);
  EXPECT_THAT(opened, IsEmpty());
  game.PlayWell();
  EXPECT_TRUE(game.WaitFor(GameState::Playing, 10)) << NameOf(game.State());
}

TEST_F(RatingStory, FiveStarsTakeThePlayerToTheStorePage) {
  PlayThreeSongs();
  ASSERT_TRUE(game.TapWhenShown("Rate"));
  game.Wait(kTransitionSeconds);
  EXPECT_FALSE(game.IsShown("Rate"));
  EXPECT_THAT(opened, ElementsAre("market://details?id=games.purrlo.cats"));
  EXPECT_EQ(RateManager::SkipCount(), RateManager::maxSkipCount);
}

}  // namespace
}  // namespace purrlo::test
