// A player past the tutorial meets the song list: its introduction after the first result, the
// category tabs and the previews of the songs chosen, a song bought for coins, and one opened by
// three videos, the last of them after the game has been closed and started again.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "catalogue/previews/preview_manager.h"
#include "catalogue/song_manager.h"
#include "core/tutorial/tutorial_steps.h"
#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "driver/visible_nodes.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "meta/wallet/currency_manager.h"
#include "support/story.h"

namespace purrlo::test {
namespace {

using catalogue::SongManager;
using core::GameState;

constexpr int kCoins = 1000;
// Longer than any song.
constexpr double kSongSeconds = 120;
// Enough for a screen to come in, choose its song and scroll to it.
constexpr double kSettleSeconds = 1;
// The house's interstitial comes at once when it comes at all.
constexpr double kInterstitialSeconds = 1;

std::string Previewed() {
  const auto& song = catalogue::PreviewManager::PreviewSong();
  return catalogue::PreviewManager::IsPreviewRunning() && song ? song->id : "";
}

class SongListStory : public testing::Test {
 protected:
  SongListStory() {
    // Past the tutorial and the introductions of the shop and the tower, with coins, and new to
    // the song list.
    Preferences::SetInt("TutorialPassed", 1);
    core::TutorialSteps::SetPassTutorial(core::TutorialID::Skins);
    core::TutorialSteps::SetPassTutorial(core::TutorialID::Building);
    // A daily reward that comes in the middle of the story would hold the introduction up.
    driver::PutOffTheDailyReward();
    Preferences::SetInt(meta::CurrencyManager::KeyOf(meta::CurrencyType::Coin), kCoins);
    Preferences::Save();
    EXPECT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  }

  void PassAnInterstitial() {
    const auto isShown = [this] { return game.IsTappable("CloseButton"); };
    if (game.WaitUntil(isShown, kInterstitialSeconds)) game.Tap("CloseButton");
  }

  // The song list opens behind the interstitial that is due.
  void WaitForTheSongList() {
    PassAnInterstitial();
    ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("Back"); }, 2));
    game.Wait(kSettleSeconds);
  }

  void OpenTheSongList() {
    ASSERT_TRUE(game.TapWhenShown("Songs"));
    WaitForTheSongList();
  }

  void Tap(std::string_view name) {
    ASSERT_TRUE(game.TapWhenShown(name, 2)) << name;
    game.Wait(kSettleSeconds);
  }

  // A finger pushes the list of songs up, to its end.
  void ScrollToTheLastSongs() {
    const Box list = Scenes::Current().Find("Sheet")->Find("List")->Rect().OnScreen();
    const float x = list.Center().x;
    game.Drag(driver::FlipVertically({x, list.min.y + 40}),
              driver::FlipVertically({x, list.max.y - 40}), 0.3);
    game.Wait(2);
  }

  void WatchAVideoFor(std::string_view song) {
    ASSERT_TRUE(game.TapWhenShown("Watch:" + std::string(song), 2));
    ASSERT_TRUE(game.WatchTheVideo());
    game.Wait(kSettleSeconds);
  }

  static std::string Current() { return SongManager::GetCurrentSong()->id; }
  static bool IsHome() {
    const GameState state = driver::CurrentGameState();
    return state == GameState::Home || state == GameState::ActionPhase;
  }

  Story game;
};

TEST_F(SongListStory, IsIntroducedAfterTheFirstResultAndSellsSongsForCoinsAndForVideos) {
  EXPECT_FALSE(game.IsShown("Songs"));
  game.PlayWell();
  ASSERT_TRUE(game.WaitFor(GameState::Complete, kSongSeconds)) << NameOf(game.State());
  game.LetGo();
  ASSERT_TRUE(game.TapWhenShown("CloseButton"));
  ASSERT_TRUE(game.TapWhenShown("Home", 10));

  // The introduction points at the songs button, and the tap on it opens the list.
  ASSERT_TRUE(game.WaitUntil([this] { return game.Says("Select another song"); }, 5));
  const auto target = game.Visible("TutorialTarget");
  const auto button = game.Visible("Songs");
  ASSERT_TRUE(target && button);
  EXPECT_TRUE(target->rect.Contains(button->rect.Center()));
  game.Tap("TutorialTarget");
  WaitForTheSongList();
  EXPECT_EQ(game.State(), GameState::SelectSong);
  EXPECT_EQ(Previewed(), "milk_and_cookies");
  EXPECT_EQ(game.ShownText("Play"), "Play");
  EXPECT_FALSE(game.IsShown("Tab:Test"));

  Tap("Tab:Instrumental");
  EXPECT_EQ(Previewed(), "ode_to_joy");
  Tap("greensleeves");
  EXPECT_EQ(Previewed(), "greensleeves");

  // A song for coins: chosen, then bought with the Play button, and played.
  Tap("minuet_in_g");
  EXPECT_EQ(Previewed(), "minuet_in_g");
  EXPECT_EQ(game.ShownText("Play"), "Unlock");
  const int coins = game.Coins();
  Tap("Play");
  ASSERT_TRUE(game.WaitUntil(IsHome, 5));
  EXPECT_EQ(Current(), "minuet_in_g");
  EXPECT_EQ(game.Coins(), coins - SongManager::GetSongById("minuet_in_g")->price);
  EXPECT_TRUE(SongManager::IsPlayable(*SongManager::GetSongById("minuet_in_g")));

  // The list opens again where the last song was started, and a song that three videos open
  // counts two of them before the game is closed.
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 5));
  OpenTheSongList();
  EXPECT_EQ(Previewed(), "minuet_in_g");
  ScrollToTheLastSongs();
  EXPECT_EQ(game.ShownText("Watch:can_can"), "0/3");
  WatchAVideoFor("can_can");
  EXPECT_EQ(game.ShownText("Watch:can_can"), "1/3");
  WatchAVideoFor("can_can");
  EXPECT_EQ(game.ShownText("Watch:can_can"), "2/3");
  EXPECT_EQ(game.State(), GameState::SelectSong);

  game.Restart();
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  OpenTheSongList();
  ScrollToTheLastSongs();
  EXPECT_EQ(game.ShownText("Watch:can_can"), "2/3");
  WatchAVideoFor("can_can");
  ASSERT_TRUE(game.WaitUntil(IsHome, 5));
  EXPECT_EQ(Current(), "can_can");
  EXPECT_TRUE(SongManager::IsPlayable(*SongManager::GetSongById("can_can")));
  game.PlayWell();
  EXPECT_TRUE(game.WaitFor(GameState::Playing, 5));
}

}  // namespace
}  // namespace purrlo::test
