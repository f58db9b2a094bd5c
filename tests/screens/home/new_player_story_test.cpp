// A new player, from the loading screen through the tutorial song, its result and the song that
// comes next, and back after the game has been closed.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/scores_manager.h"
#include "catalogue/song_manager.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "gameplay/score/scores_manager.h"
#include "meta/wallet/currency_manager.h"
#include "screens/kit/star_ui.h"
#include "screens/result/result_screen.h"
#include "services/ads/ads_manager.h"
#include "services/remote_server.h"
#include "support/story.h"

namespace purrlo::test {
namespace {

using catalogue::SongManager;
using core::GameState;

constexpr std::string_view kTutorialSong = "milk_and_cookies_tutorial";
// Far enough into the song for the first pieces of food to have been eaten.
constexpr double kIntoTheSongSeconds = 5;
// The longest count-up, with the stars lit after it.
constexpr double kCountUpSeconds = 4;

// From the start of a new player's game to the tutorial's result, past its advertisement.
void PlayTheTutorialToItsResult(Story& game) {
  game.Launch();
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  game.PlayWell();
  ASSERT_TRUE(game.WaitFor(GameState::Complete, 120)) << NameOf(game.State());
  game.LetGo();
  ASSERT_TRUE(game.TapWhenShown("CloseButton"));
}

int LitStars() {
  const auto* result = Scenes::Current().GetAllBelow<screens::ResultScreen>().front();
  const auto stars = result->GetNode().GetAllBelow<screens::kit::StarUI>();
  return static_cast<int>(std::ranges::count_if(
      stars, [](const screens::kit::StarUI* star) { return star->IsStarActive(); }));
}

int ShownScore(const Story& game) {
  const std::string score = game.ShownText("Score");
  return score.empty() ? -1 : std::stoi(score);
}

TEST(NewPlayerStory, PlaysTheTutorialSongOnToTheNextSongAndFindsItAllAgainAfterARestart) {
  Story game;
  std::vector<GameState> states;
  Scope listening;
  core::StatesManager::OnGameStateChanged.Listen(
      listening, [&states](GameState state) { states.push_back(state); });

  game.Launch();
  EXPECT_EQ(game.State(), GameState::Loading);
  EXPECT_TRUE(game.IsShown("Purrlo"));
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_EQ(SongManager::GetCurrentSong()->id, kTutorialSong);
  EXPECT_TRUE(game.WaitUntil([&] { return game.ShownText("Title") == "We are hungry!"; }, 1));

  // The tutorial song forgives a piece of food let fall: the song moves back and waits.
  game.PlayWell();
  ASSERT_TRUE(game.WaitFor(GameState::Playing));
  game.Wait(kIntoTheSongSeconds);
  game.LetGo();
  ASSERT_TRUE(game.WaitFor(GameState::Missed, 10)) << NameOf(game.State());
  EXPECT_EQ(game.Lives(), 1);
  ASSERT_TRUE(game.WaitFor(GameState::Continue, 3));
  game.PlayWell();
  ASSERT_TRUE(game.WaitFor(GameState::Complete, 120)) << NameOf(game.State());
  game.LetGo();
  EXPECT_EQ(game.Lives(), 1);
  EXPECT_THAT(states, testing::Not(testing::Contains(GameState::ShowRevive)));
  const int score = gameplay::ScoresManager::Instance()->Score();
  const int stars = gameplay::ScoresManager::Instance()->StarScore();
  ASSERT_GT(score, 0);
  ASSERT_GT(stars, 0);

  // The house's interstitial comes first, then the score counts up into the coins.
  ASSERT_TRUE(game.TapWhenShown("CloseButton"));
  ASSERT_TRUE(game.WaitUntil([&] { return ShownScore(game) > 0; }, 1));
  EXPECT_LT(ShownScore(game), score);
  ASSERT_TRUE(game.WaitUntil([&] { return ShownScore(game) == score; }, kCountUpSeconds));
  EXPECT_EQ(game.Coins(), score);
  EXPECT_EQ(game.ShownText("Number"), meta::CurrencyManager::FormatAmount(score));
  EXPECT_TRUE(game.WaitUntil([&] { return LitStars() == stars; }, kCountUpSeconds));
  EXPECT_EQ(game.TotalStars(), stars);

  ASSERT_TRUE(game.TapWhenShown("Next", kCountUpSeconds));
  ASSERT_TRUE(game.WaitFor(GameState::NextSong, 1));
  const catalogue::SongRef next = SongManager::GetNextSong();
  EXPECT_TRUE(game.WaitUntil([&] { return game.ShownText("Name") == next->name; }, 1));
  ASSERT_TRUE(game.TapWhenShown("PlayNext"));
  ASSERT_TRUE(game.WaitFor(GameState::Restart, 5));
  EXPECT_FALSE(SongManager::IsTutorialSong());
  EXPECT_EQ(SongManager::GetCurrentSong()->id, next->id);

  game.Restart();
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_EQ(game.Coins(), score);
  EXPECT_EQ(game.TotalStars(), stars);
  EXPECT_EQ(catalogue::ScoresManager::GetHighScore(kTutorialSong), score);
  EXPECT_TRUE(core::SettingManager::GetBool(core::SettingName::TutorialPassed));
  EXPECT_FALSE(SongManager::IsTutorialSong());
  EXPECT_EQ(SongManager::GetCurrentSong()->id, next->id);
}

// The home screen after the tutorial is the player's first: it has its menu and the coins.
TEST(NewPlayerStory, GoesHomeFromTheTutorialsResultToAHomeScreenWithItsMenu) {
  Story game;
  ASSERT_NO_FATAL_FAILURE(PlayTheTutorialToItsResult(game));
  ASSERT_TRUE(game.TapWhenShown("Home", kCountUpSeconds + 2));
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 2));
  EXPECT_FALSE(SongManager::IsTutorialSong());
  EXPECT_TRUE(game.WaitUntil([&] { return game.IsShown("CoinCounter"); }, 1));
}

// Where banners show from the first day, the tutorial is all that a new player has to pass: the
// banner comes on the first home screen after it, with no song started since.
TEST(NewPlayerStory, MeetsTheBannerOnTheFirstHomeScreenAfterTheTutorial) {
  RemoteServer remote;
  remote.Publish({{"banner_ads_control", "day_0"}});
  Story game{remote.Setup()};
  ASSERT_NO_FATAL_FAILURE(PlayTheTutorialToItsResult(game));
  EXPECT_FALSE(services::AdsManager::IsBannerAdsShown());

  ASSERT_TRUE(game.TapWhenShown("Home", kCountUpSeconds + 2));
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 2));
  EXPECT_TRUE(game.WaitUntil(services::AdsManager::IsBannerAdsShown, 2));
}

}  // namespace
}  // namespace purrlo::test
