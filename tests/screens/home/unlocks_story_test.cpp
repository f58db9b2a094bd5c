// A player past the tutorial plays the list's songs one after another: the first cat earned by
// playing comes a song closer with each, is unlocked for a video once it is earned and takes the
// left shelf; and the next song, which is locked, opens for one video and stays open.

#include <gmock/gmock.h>

#include <string>

#include "catalogue/song_manager.h"
#include "driver/play_setup.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "meta/shop/shop_manager.h"
#include "screens/next_song/next_song_screen.h"
#include "support/story.h"

namespace purrlo::test {
namespace {

using catalogue::SongManager;
using core::GameState;
using meta::ShopManager;

// Longer than any song.
constexpr double kSongSeconds = 120;
// From the end of a song, through its interstitial, count-up, stars and the cat's fill.
constexpr double kResultSeconds = 6;

std::string Percent(int songs, int price) {
  return std::to_string(songs * 100 / price) + "%";
}

// Whether the next-song window offers its song for a video.
bool OffersAVideo() {
  const auto* window = Scenes::Current().GetAllBelow<screens::NextSongScreen>().front();
  return window->GetNode().Find("VideoIcon")->IsActive();
}

class UnlocksStory : public testing::Test {
 protected:
  UnlocksStory() {
    driver::PassTheIntroductions();
    EXPECT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  }

  // From a wait for the player to the result with its interstitial closed.
  void PlayToTheResult() {
    game.PlayWell();
    ASSERT_TRUE(game.WaitFor(GameState::Complete, kSongSeconds)) << NameOf(game.State());
    game.LetGo();
    ASSERT_TRUE(game.TapWhenShown("CloseButton"));
  }

  // From the result, by the next-song window.
  void PlayTheNextSong() {
    ASSERT_TRUE(game.TapWhenShown("Next"));
    ASSERT_TRUE(game.TapWhenShown("PlayNext"));
    ASSERT_TRUE(game.WaitFor(GameState::Restart, 5)) << NameOf(game.State());
  }

  Story game;
};

TEST_F(UnlocksStory, TheCatEarnedByPlayingIsUnlockedForAVideoAndTheLockedNextSongForAnother) {
  const meta::CharacterData& cat = *ShopManager::GetProgressionItem();
  ASSERT_GT(cat.price, 1);
  for (int songs = 1; songs < cat.price; ++songs) {
    SCOPED_TRACE(SongManager::GetCurrentSong()->id);
    PlayToTheResult();
    ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("Next"); }, kResultSeconds));
    EXPECT_EQ(game.ShownText("Percent"), Percent(songs, cat.price));
    EXPECT_FALSE(game.IsShown("Unlock"));
    PlayTheNextSong();
  }

  PlayToTheResult();
  ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("Unlock"); }, kResultSeconds));
  EXPECT_EQ(ShopManager::GetProgression(cat), cat.price);
  EXPECT_TRUE(game.IsTappable("Skip"));
  EXPECT_FALSE(game.IsShown("Next"));
  EXPECT_FALSE(ShopManager::IsItemUnlocked(cat, false));
  game.Tap("Unlock");
  ASSERT_TRUE(game.WatchTheVideo());
  EXPECT_TRUE(ShopManager::IsItemUnlocked(cat, false));
  EXPECT_EQ(ShopManager::GetCurrentCharacter(true)->id, cat.id);

  // The song after those is the first of the list that a video opens.
  const catalogue::SongRef next = SongManager::GetNextSong();
  ASSERT_FALSE(SongManager::IsPlayable(*next)) << next->id;
  ASSERT_TRUE(game.TapWhenShown("Next"));
  ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("PlayNext"); }, 1));
  EXPECT_TRUE(OffersAVideo());
  game.Tap("PlayNext");
  ASSERT_TRUE(game.WatchTheVideo());
  ASSERT_TRUE(game.WaitFor(GameState::Restart, 1)) << NameOf(game.State());
  EXPECT_EQ(SongManager::GetCurrentSong()->id, next->id);

  // The shop's records are read afresh.
  const std::string catId = cat.id;
  game.Restart();
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_TRUE(SongManager::IsPlayable(*SongManager::GetSongById(next->id)));
  EXPECT_TRUE(ShopManager::IsItemUnlocked(*ShopManager::GetCharacterData(catId), false));
  EXPECT_EQ(ShopManager::GetCurrentCharacter(true)->id, catId);
}

}  // namespace
}  // namespace purrlo::test
