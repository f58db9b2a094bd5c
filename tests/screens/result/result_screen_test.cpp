/*
 * Plays short songs to a chosen score and number of stars, then follows the result second by
 * second: the count-up, the stars, the offer of a cat, and where each button leads. Every test
 * starts a game of its own through ResultGame, whose Finish() brings it from play to the result.
 * Moments are checked in pairs, just before and just after they are due, so the waits within a
 * test add up and changing one shifts all that follow.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "catalogue/scores_manager.h"
#include "catalogue/song_manager.h"
#include "meta/wallet/currency_manager.h"
#include "screens/kit/star_ui.h"
#include "screens/result/result_game.h"

namespace purrlo::test {
namespace {

using catalogue::SongManager;
using core::GameState;
using meta::CurrencyManager;
using meta::CurrencyType;
using meta::ShopManager;

// Two frames either side of a moment, at 60 frames a second.
constexpr double kEarly = 2 / 60.0;

int Coins() {
  return CurrencyManager::GetCurrencyValue(CurrencyType::Coin);
}

// A score and the time its count-up takes. The time grows more slowly than the score: 100 takes 1
// s, while 1000 takes 2.5 s and not 10.
struct CountUp {
  int score;
  double seconds;

  // GoogleTest finds this by the type of its argument and uses it to name the parameter when a
  // test fails.
  friend void PrintTo(const CountUp& countUp, std::ostream* out) {
    *out << countUp.score << " in " << countUp.seconds << " s";
  }
};

class CountingUp : public testing::TestWithParam<CountUp> {};

// A failed song with no stars: the replay buttons come as soon as the count-up ends.
TEST_P(CountingUp, PaysTheScoreAtOnceAndCountsItUpInTimeWithItsSize) {
  const auto [score, seconds] = GetParam();
  ResultGame result;
  result.Start({});
  const meta::CharacterData& cat = *ShopManager::GetProgressionItem();
  result.Finish(false, score);
  // The coins are in the wallet before the first number has moved; the count-up is only for show.
  // Comparing with the bare score relies on a new game starting with no coins.
  EXPECT_EQ(Coins(), score);
  EXPECT_EQ(result.Text("Score"), "0");

  result.game.Wait(seconds - kEarly);
  EXPECT_FALSE(result.Shows("Replay"));
  const int counted = std::stoi(result.Text("Score"));
  // A score of 0 has nothing to count, so the limit is raised to 1 to let 0 pass, and only the
  // larger scores must have left 0 by now.
  EXPECT_LT(counted, std::max(score, 1));
  if (score > 0) {
    EXPECT_GT(counted, 0);
  }
  EXPECT_EQ(result.Text("Number"), CurrencyManager::FormatAmount(counted));

  // Crosses the end of the count-up: for the score of 100, the checks fall at about 0.97 s and
  // 1.03 s.
  result.game.Wait(2 * kEarly);
  EXPECT_TRUE(result.Shows("Replay"));
  EXPECT_TRUE(result.Shows("Home"));
  EXPECT_FALSE(result.Shows("Next"));
  EXPECT_EQ(result.Text("Score"), std::to_string(score));
  EXPECT_EQ(result.Text("Number"), CurrencyManager::FormatAmount(score));
  // A failed song earns no step towards a cat.
  EXPECT_EQ(ShopManager::GetProgression(cat), 0);
}

INSTANTIATE_TEST_SUITE_P(Scores, CountingUp,
                         testing::Values(CountUp{0, 0.5}, CountUp{100, 1}, CountUp{1000, 2.5}));

int LitStars(const ResultGame& result) {
  const auto stars = result.screen->GetNode().GetAllBelow<screens::kit::StarUI>();
  return static_cast<int>(std::ranges::count_if(
      stars, [](const screens::kit::StarUI* star) { return star->IsStarActive(); }));
}

// The first star lights as the count-up ends and the others follow 0.3 s apart, so the third comes
// 0.6 s after the count-up.
TEST(Result, LightsTheStarsOneByOneAfterTheCountUpThenOffersTheCatBeingEarned) {
  ResultGame result;
  result.Start({});
  result.Finish(true, 100, 3);
  ASSERT_TRUE(result.game.WaitUntil([&] { return result.Text("Score") == "100"; }, 2));
  EXPECT_EQ(LitStars(result), 1);
  result.game.Wait(0.3 - kEarly);
  EXPECT_EQ(LitStars(result), 1);
  result.game.Wait(2 * kEarly);
  EXPECT_EQ(LitStars(result), 2);
  result.game.Wait(0.3);
  EXPECT_EQ(LitStars(result), 3);

  // 0.3 s after the last star, and the wait of 1.5 s.
  Node& card = result.Part("NewFriend");
  // The clock already stands kEarly past the third star, so taking off twice that stops kEarly
  // short of the card, which is due 2.4 s after the count-up.
  result.game.Wait(1.8 - 2 * kEarly);
  EXPECT_FALSE(card.IsActive());
  result.game.Wait(2 * kEarly);
  EXPECT_TRUE(card.IsActive());
}

// The count-up of 1000 would run for 2.5 s and is cut off at 0.5 s. From that tap the card takes 1
// s instead of 1.5: it is still away after 0.95 s and there after 1.05 s.
TEST(Result, TheFirstTapBesideThePanelShowsTheWholeScoreAndShortensTheWait) {
  ResultGame result;
  result.Start({});
  result.Finish(true, 1000);
  result.game.Wait(0.5);
  ASSERT_NE(result.Text("Score"), "1000");
  const Vec2 besideThePanel{20, 20};
  result.game.Tap(besideThePanel);
  EXPECT_EQ(result.Text("Score"), "1000");

  // A second tap would otherwise end the wait at once.
  Node& card = result.Part("NewFriend");
  result.game.Wait(0.5);
  result.game.Tap(besideThePanel);
  EXPECT_FALSE(card.IsActive());
  result.game.Wait(0.45);
  EXPECT_FALSE(card.IsActive());
  result.game.Wait(0.1);
  EXPECT_TRUE(card.IsActive());
}

TEST(Result, TheCatBeingEarnedComesOneSongCloserEachTimeAndIsOfferedForAVideoAtItsPrice) {
  ResultGame result;
  result.Start({.hasAds = true});
  const meta::CharacterData& cat = *ShopManager::GetProgressionItem();
  ASSERT_GT(cat.price, 1);
  // Either button means that the result has settled, so the wait does not depend on which one is
  // expected, and the checks after it can tell a wrong one.
  const auto isOver = [&] { return result.Shows("Next") || result.Shows("Unlock"); };
  for (int song = 1; song < cat.price; ++song) {
    result.Finish(true, 0);
    ASSERT_TRUE(result.game.WaitUntil(isOver, 5));
    EXPECT_EQ(ShopManager::GetProgression(cat), song);
    EXPECT_TRUE(result.Shows("Next"));
    EXPECT_FALSE(result.Shows("Unlock"));
    // Whole-number division drops the rest: were the price 3, the first two songs would show 33%
    // and 66%.
    EXPECT_EQ(result.Text("Percent"), std::to_string(song * 100 / cat.price) + "%");

    result.LetItAppear();
    // Replay brings the game to Restart, one of the states that Finish() can start from, so the
    // same game serves for every song.
    result.game.Tap("Replay");
    ASSERT_TRUE(driver::WaitForState(result.game, GameState::Restart, 5));
    EXPECT_FALSE(result.IsOpen());
  }

  result.Finish(true, 0);
  ASSERT_TRUE(result.game.WaitUntil(isOver, 5));
  EXPECT_EQ(ShopManager::GetProgression(cat), cat.price);
  EXPECT_TRUE(result.Shows("Unlock"));
  EXPECT_TRUE(result.Shows("Skip"));
  EXPECT_FALSE(result.Shows("Next"));

  result.LetItAppear();
  result.game.Tap("Unlock");
  ASSERT_TRUE(result.ads->IsShowing(AdFormat::Rewarded));
  // The reward is earned before the advertisement closes, and the step after that gives the result
  // a frame to act on it. The cat is then not only unlocked but also the one being played.
  result.ads->EarnReward();
  result.ads->Close();
  result.game.Step();
  EXPECT_TRUE(ShopManager::IsItemUnlocked(cat, false));
  EXPECT_EQ(ShopManager::GetCurrentCharacter(true)->id, cat.id);
  EXPECT_TRUE(result.Part("Collected").IsActive());
  EXPECT_TRUE(result.Shows("Next"));
  EXPECT_FALSE(result.Shows("Unlock"));
}

TEST(Result, WithNoCatToEarnACompletedSongMovesOnToTheNextByItself) {
  ResultGame result;
  result.Start({});
  // With 0 songs to go, every cat earned by playing stands at its full price, so none is left to
  // offer and nothing holds the result back from the next song.
  ResultGame::EarnAllCatsBut(0);
  ASSERT_EQ(ShopManager::GetProgressionItem(), nullptr);
  ASSERT_TRUE(SongManager::GetNextSong());
  result.Finish(true, 0);
  // The count-up of 0.5 s and the wait of 1.5 s.
  result.game.Wait(2 - kEarly);
  EXPECT_EQ(driver::CurrentGameState(), GameState::Complete);
  result.game.Wait(2 * kEarly);
  EXPECT_EQ(driver::CurrentGameState(), GameState::NextSong);
  EXPECT_FALSE(result.IsOpen());
}

// Every song of the list has been played, the last one just now, and the cat offered can wait.
TEST(Result, LaterWithNoSongToMoveOnToGivesTheOfferUpForTheReplayButtons) {
  ResultGame result;
  result.Start({});
  ResultGame::EarnAllCatsBut(1);
  // A song counts as played once it has a high score, so 1 is enough. The last of the list is then
  // made the current one, which leaves GetNextSong() nothing to give.
  for (const catalogue::SongRef& song : SongManager::GetListSongs()) {
    SongManager::UnlockSong(*song);
    catalogue::ScoresManager::RecordHighScore(*song, 1);
  }
  SongManager::SetCurrentSong(SongManager::GetListSongs().back());
  ASSERT_FALSE(SongManager::GetNextSong());
  result.Finish(true, 0);
  ASSERT_TRUE(result.game.WaitUntil([&] { return result.Shows("Unlock"); }, 5));
  result.LetItAppear();

  // With a song to move on to, the game would leave Complete here; without one it stays and shows
  // the buttons in place of the offer.
  result.game.Tap("Skip");
  EXPECT_EQ(driver::CurrentGameState(), GameState::Complete);
  EXPECT_TRUE(result.Shows("Replay"));
  EXPECT_TRUE(result.Shows("Home"));
  EXPECT_FALSE(result.Shows("Skip"));
  EXPECT_FALSE(result.Shows("Unlock"));
}

// The parameter is the value of the remote flag, and also the answer expected.
class TutorialInterstitial : public testing::TestWithParam<bool> {};

// No cap keeps the interstitial back, so only the flag decides.
TEST_P(TutorialInterstitial, ShowsBeforeTheCountUpOnlyWhenRemoteConfigurationAsksForIt) {
  const bool isAsked = GetParam();
  ResultGame result;
  result.Start({.isPastTheTutorial = false,
                .remoteValues = {{"fs_capping_from_last_rw", 0},
                                 {"fs_capping_from_last_fs", 0},
                                 {"fs_capping_from_song_start", 0},
                                 {"tutorial_fs_ad", isAsked}},
                .hasAds = true});
  ASSERT_TRUE(SongManager::IsTutorialSong());
  result.Finish(true, 100);
  result.game.Wait(0.3);
  // An open interstitial holds the count-up at 0. Without it, 0.3 s of the 1 s that a score of 100
  // takes have passed, so the number has already moved.
  EXPECT_EQ(result.ads->IsShowing(AdFormat::Interstitial), isAsked);
  EXPECT_EQ(result.Text("Score") == "0", isAsked);
  if (!isAsked) return;

  result.ads->Close();
  result.game.Wait(0.3);
  EXPECT_NE(result.Text("Score"), "0");
}

INSTANTIATE_TEST_SUITE_P(Flag, TutorialInterstitial, testing::Bool());

// The tutorial song is not played twice: Replay changes the current song before the restart, so
// both the state and the song are checked.
TEST(Result, ReplayAfterTheTutorialSongStartsTheCataloguesFirstSong) {
  ResultGame result;
  result.Start({.isPastTheTutorial = false});
  ASSERT_TRUE(SongManager::IsTutorialSong());
  result.Finish(true, 0);
  ASSERT_TRUE(result.game.WaitUntil([&] { return result.Shows("Replay"); }, 5));
  result.LetItAppear();
  result.game.Tap("Replay");
  ASSERT_TRUE(driver::WaitForState(result.game, GameState::Restart, 5));
  EXPECT_FALSE(SongManager::IsTutorialSong());
  EXPECT_EQ(SongManager::GetCurrentSong()->id, SongManager::GetFirstSong()->id);
}

TEST(Result, AReplayWhoseSongCannotBeLoadedSaysSoAndGoesHome) {
  ResultGame result;
  result.Start({});
  result.Finish(false, 0);
  result.game.Wait(0.5);
  result.LetItAppear();
  // The song points to a file in the game's data folder that the test never writes. It becomes the
  // current song only once the result is open, so the play itself runs on a sound one and the
  // loading fails at Replay.
  auto lost = std::make_shared<core::SongInfo>();
  lost->id = "lost_song";
  lost->isLocal = true;
  lost->fileData = (result.game.Data().Path() / "lost_song.mid").string();
  SongManager::SetCurrentSong(lost);

  result.game.Tap("Replay");
  result.game.Wait(0.5);
  // The failure has a state of its own, in which a message waits for OK; only that tap leads home
  // and closes the result.
  EXPECT_EQ(driver::CurrentGameState(), GameState::Failed);
  result.game.Tap("OK");
  ASSERT_TRUE(driver::WaitForState(result.game, GameState::Home, 2));
  EXPECT_FALSE(result.IsOpen());
}

}  // namespace
}  // namespace purrlo::test
