/*
 * Takes the window that offers the next song through each way out of it: playing, unlocking by a
 * video, a failed load, skipping and a link to a song. Offer sets up a list of two songs with the
 * first just completed, then shows the window. The tests tap its buttons and check the game's
 * state, the current song and the videos shown.
 */
#include "screens/next_song/next_song_screen.h"

#include <gmock/gmock.h>

#include "catalogue/scores_manager.h"
#include "catalogue/song_deck.h"
#include "catalogue/song_manager.h"
#include "core/settings/setting_manager.h"
#include "driver/visible_nodes.h"
#include "screens/next_song/next_song_layout.h"
#include "screens/song_windows_fixture.h"
#include "services/links/deep_link_manager.h"

namespace purrlo::test {
namespace {

using catalogue::SongManager;

// The file names follow from the id: "next" gets next.mid and next.mp3.
core::SongInfo Song(std::string id, std::string unlockType, int price = 0) {
  core::SongInfo song;
  song.id = std::move(id);
  song.name = "Song " + song.id;
  song.enabled = true;
  song.offlineData = true;
  song.offlineAudio = true;
  song.fileData = song.id + ".mid";
  song.fileAudio = song.id + ".mp3";
  song.unlockType = std::move(unlockType);
  song.price = price;
  return song;
}

// A song has just been completed, and the one after it in the list is offered.
class NextSongOffer : public SongWindows {
 protected:
  void Offer(const std::string& unlockType, int price = 0, bool loads = true) {
    // With loads set to false, the deck stands for songs that cannot be loaded.
    catalogue::SongDeck::Use(std::make_unique<AllOrNoneDeck>(loads));
    core::SettingManager::SetBool(core::SettingName::TutorialPassed, true);
    catalogue::JsonSongData data;
    data.listSongs = {Song("played", "Free"), Song("next", unlockType, price)};
    SongManager::LoadCatalogue(data);
    // The window offers the song that follows the current one, so "played" has to be current
    // before the window is shown.
    SongManager::SetCurrentSong(SongManager::GetSongById("played"));
    catalogue::ScoresManager::RecordHighScore(*SongManager::GetCurrentSong(), 120);
    Reach({GameState::Complete, GameState::NextSong});
    offer.Show();
    // The buttons come in last.
    engine.Wait(1);
  }

  std::string Text(std::string_view part) const {
    return offer.GetNode().Find(part)->Find("Text")->Get<Label>()->Text();
  }
  std::string SongName() const { return offer.GetNode().Find("Name")->Get<Label>()->Text(); }
  std::string Current() const { return SongManager::GetCurrentSong()->id; }
  // Counted from the calls that the ads service has received, so a video closed early counts as
  // well.
  long VideosShown() const { return std::ranges::count(ads->Calls(), "Show Rewarded"); }

  // Built with the fixture, before Offer loads the list. The window therefore has to look up its
  // song when it is shown, not when it is made.
  screens::NextSongScreen& offer = screens::BuildNextSongScreen(*canvas);
};

TEST_F(NextSongOffer, APlayableSongPlaysAtOnce) {
  Offer("Free");
  EXPECT_EQ(SongName(), "Song next");
  EXPECT_EQ(Text("PlayNext"), "Play next");

  engine.Tap("PlayNext");
  EXPECT_EQ(State(), GameState::Restart);
  EXPECT_EQ(Current(), "next");
  EXPECT_FALSE(IsShown(offer.GetNode()));
  EXPECT_EQ(VideosShown(), 0);
}

// The price of 3 is there to be ignored: a single rewarded video must open the song.
TEST_F(NextSongOffer, ALockedSongCostsOneVideoWhateverItsPriceAndStaysUnlocked) {
  Offer("Ads", 3);
  EXPECT_EQ(Text("PlayNext"), "Unlock");
  EXPECT_TRUE(offer.GetNode().Find("VideoIcon")->IsActive());

  // Closed before the reward, the video unlocks nothing and the offer stays.
  engine.Tap("PlayNext");
  ASSERT_TRUE(engine.WaitUntil([this] { return ads->IsShowing(AdFormat::Rewarded); }, 1));
  // Closed with no EarnReward before it, which is how a player who leaves early looks to the game.
  ads->Close();
  engine.Wait(0.5);
  EXPECT_EQ(State(), GameState::NextSong);
  EXPECT_TRUE(IsShown(offer.GetNode()));
  EXPECT_FALSE(SongManager::IsSongUnlocked(*offer.NextSong()));

  // The first video is used up, so another is loaded before the second try.
  services::AdsManager::LoadRewardVideo(0, {});
  engine.Tap("PlayNext");
  ASSERT_TRUE(engine.WaitUntil([this] { return ads->IsShowing(AdFormat::Rewarded); }, 1));
  ads->EarnReward();
  ads->Close();
  engine.Wait(0.1);
  EXPECT_EQ(State(), GameState::Restart);
  EXPECT_EQ(Current(), "next");
  // One closed early and one rewarded.
  EXPECT_EQ(VideosShown(), 2);
  EXPECT_TRUE(SongManager::IsPlayable(*SongManager::GetSongById("next")));
}

TEST_F(NextSongOffer, ASongThatCannotBeLoadedTellsThePlayerAndGoesHome) {
  Offer("Free", 0, false);
  engine.Tap("PlayNext");
  engine.Wait(0.5);
  // The failure leaves the state alone; the game goes home only when the player has confirmed the
  // message.
  EXPECT_EQ(State(), GameState::NextSong);
  EXPECT_TRUE(std::ranges::any_of(driver::ListVisibleNodes(), [](const driver::VisibleNode& node) {
    return node.text ==
           "The song could not be downloaded. Please check your connection and try "
           "again.";
  }));

  engine.Tap("OK");
  engine.Wait(0.5);
  EXPECT_EQ(State(), GameState::Home);
  EXPECT_FALSE(IsShown(offer.GetNode()));
  // The song that failed to load must not have become the current one.
  EXPECT_EQ(Current(), "played");
}

TEST_F(NextSongOffer, SkipGoesHomeWithTheSongJustPlayed) {
  Offer("Free");
  engine.Tap("Skip");
  EXPECT_EQ(State(), GameState::Home);
  EXPECT_EQ(Current(), "played");
  EXPECT_FALSE(IsShown(offer.GetNode()));
}

TEST_F(NextSongOffer, ALinkedSongBecomesCurrentAndTakesTheGameHome) {
  Offer("Free");
  // Raised directly, as if a link had been opened while the window shows. The linked song is made
  // current but not started: the state is Home, not Restart.
  services::DeepLinkManager::onDeepLinkSong.Raise(*SongManager::GetSongById("next"));
  EXPECT_EQ(State(), GameState::Home);
  EXPECT_EQ(Current(), "next");
  EXPECT_FALSE(IsShown(offer.GetNode()));
}

}  // namespace
}  // namespace purrlo::test
