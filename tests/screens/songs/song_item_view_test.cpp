/*
 * Puts a single song row on a canvas and checks how it looks and reacts for different songs,
 * scores, loading videos, preview downloads and taps. Most tests go through Show, which makes a
 * catalogue of one song and hands that entry to the row. After that they change shared state, such
 * as unlock progress or the loading video, or raise download events by hand, and read the row's
 * named parts to see what followed.
 */
#include "screens/songs/song_item_view.h"

#include <gmock/gmock.h>

#include "catalogue/downloads/download_manager.h"
#include "catalogue/scores_manager.h"
#include "core/badges/notification_count.h"
#include "screens/songs/song_item_layout.h"
#include "screens/songs/song_list_fixture.h"
#include "services/ads/ads_manager.h"

namespace purrlo::test {
namespace {

using catalogue::DownloadManager;
using core::NotificationType;

// One row on a canvas, as wide as the song list makes it.
class SongRow : public SongLists {
 protected:
  SongRow() {
    row.GetNode().Rect().Place(anchor::kCenter, {0, 0}, {976, 200});
    engine.Step();
  }

  // Replaces the whole catalogue, then gives the row the catalogue's own entry rather than the
  // argument, so a changed copy of a song takes effect only when it is passed here again.
  void Show(const core::SongInfo& song) {
    Load({song});
    row.SetData(SongManager::GetSongById(song.id));
    engine.Wait(0.1);
  }

  // The result of Find is dereferenced unchecked, so the name has to exist in the row as it is now
  // filled.
  Node& Part(std::string_view name) const { return *row.GetNode().Find(name); }
  bool Shows(std::string_view name) const { return Part(name).IsActive(); }
  std::string Text(std::string_view name) const {
    return Part(name).Find("Text")->Get<Label>()->Text();
  }
  int LitStars() const {
    int lit = 0;
    for (const auto* star : row.GetNode().GetAllBelow<screens::kit::StarUI>()) {
      lit += star->IsStarActive() ? 1 : 0;
    }
    return lit;
  }
  // The button's name carries the id of the song in the row, so this works only while the row
  // holds song s; with song t the same button is found as Watch:t.
  core::ButtonExtended& Watch() const { return *Part("Watch:s").Get<core::ButtonExtended>(); }

  screens::SongItemView& row = Spawn(screens::BuildSongItem, *canvas);
};

TEST_F(SongRow, ShowsHowEachKindOfSongIsPlayedOrUnlocked) {
  const struct {
    const char* unlockType;
    int price;
    int videosWatched;
    bool play;
    bool watch;
    const char* watchLabel;
    bool record;
    bool price_;
  } cases[] = {
      {"Free", 0, 0, true, false, "", true, false},
      {"Ads", 1, 0, false, true, "Play", false, false},
      {"Ads", 3, 1, false, true, "1/3", false, false},
      {"Ads", 3, 3, true, false, "", true, false},
      {"Currency", 300, 0, false, false, "", false, true},
      {"Vip", 0, 0, true, false, "", false, false},
  };
  // For Ads the price is a number of videos: 1 of 3 watched reads "1/3", 3 of 3 gives the Play
  // button and the record, and a price of 1 reads "Play" instead of a count.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.unlockType) + " " + std::to_string(c.videosWatched));
    // Set before Show, since the row reads the progress when it is filled. Every case uses the id
    // s, so this also replaces the count left by the case before.
    SongManager::SetUnlockProgress("s", c.videosWatched);
    Show(Song("s", "A", c.unlockType, c.price));
    EXPECT_EQ(Shows("Play:s"), c.play);
    EXPECT_EQ(Shows("Watch:s"), c.watch);
    if (c.watch) {
      EXPECT_EQ(Text("Watch:s"), c.watchLabel);
    }
    EXPECT_EQ(Shows("Record"), c.record);
    EXPECT_EQ(Shows("Price"), c.price_);
    // Only a song that the list cannot have wears the lock.
    EXPECT_EQ(Part("Glyph").Get<Image>()->sprite.Name(),
              std::string(c.unlockType) == "Vip" ? "ui/lock" : "ui/music");
  }
  // The last case, Vip, hides the price but leaves its number alone, so the 300 of the Currency
  // case is still there to read. This depends on the order of the cases.
  EXPECT_EQ(Part("Price").Find("Number")->Get<Label>()->Text(), "300");
}

TEST_F(SongRow, ShowsTheBestScoreAndStarsAndHowHardTheSongIs) {
  core::SongInfo song = Song("s", "A");
  song.level = "Hard";
  Show(song);
  // A song never played shows dashes, not a zero.
  EXPECT_EQ(Part("HighScore").Get<Label>()->Text(), "---");
  EXPECT_EQ(LitStars(), 0);
  EXPECT_EQ(Part("LevelText").Get<Label>()->Text(), "Hard");
  EXPECT_EQ(Part("Level").Get<Image>()->sprite.Name(), "ui/level_hard");

  catalogue::ScoresManager::RecordHighScore(song, 1520);
  catalogue::ScoresManager::RecordStarHighScore(song, 2);
  // A level that is not known falls back to Easy, while the scores recorded above still belong to
  // the song.
  song.level = "Anything";
  Show(song);
  EXPECT_EQ(Part("HighScore").Get<Label>()->Text(), "1520");
  EXPECT_EQ(LitStars(), 2);
  EXPECT_EQ(Part("LevelText").Get<Label>()->Text(), "Easy");
}

TEST_F(SongRow, AVideoOnItsWayForThisSongAloneHoldsTheWatchButton) {
  Show(Song("s", "A", "Ads", 3));
  services::AdsManager::StartLoadingAd("s");
  EXPECT_FALSE(Watch().IsEnabled());
  // One video loads at a time as far as the rows are concerned: a start for another song releases
  // this one's button.
  services::AdsManager::StartLoadingAd("other");
  EXPECT_TRUE(Watch().IsEnabled());
  services::AdsManager::StartLoadingAd("s");
  // The end of another song's video must not release the button, as s is the one now loading.
  services::AdsManager::FinishLoadingAd("other");
  EXPECT_FALSE(Watch().IsEnabled());
  services::AdsManager::FinishLoadingAd("s");
  EXPECT_TRUE(Watch().IsEnabled());

  // A row that the list hands another song while the first one's video is on its way does not
  // hold the other song's button.
  Load({Song("s", "A", "Ads", 3), Song("t", "A", "Ads", 3)});
  row.SetData(SongManager::GetSongById("s"));
  services::AdsManager::StartLoadingAd("s");
  // Filling the row again with the same song must keep the hold, so SetData has to look at what is
  // loading and not simply enable the button.
  row.SetData(SongManager::GetSongById("s"));
  EXPECT_FALSE(Part("Watch:s").Get<core::ButtonExtended>()->IsEnabled());
  row.SetData(SongManager::GetSongById("t"));
  EXPECT_TRUE(Part("Watch:t").Get<core::ButtonExtended>()->IsEnabled());
}

TEST_F(SongRow, ShowsItsOwnPreviewComingInPlaceOfTheRecord) {
  Show(Song("s", "A"));
  const std::string own = catalogue::PreviewManager::GetPreviewId("s");
  Image& bar = *Part("PreviewProgress").Find("Fill")->Get<Image>();
  // Two near misses: the full download of this very song, and the preview of a different one.
  // Neither id equals the row's own preview id, so the record stays.
  for (const std::string& other :
       {DownloadManager::SongRequestId("s"), catalogue::PreviewManager::GetPreviewId("other")}) {
    DownloadManager::OnDownloadStart.Raise(other);
    DownloadManager::OnDownloadProgress.Raise(other, 0.5f);
    EXPECT_TRUE(Shows("Record"));
    EXPECT_FALSE(Shows("PreviewProgress"));
  }

  DownloadManager::OnDownloadStart.Raise(own);
  EXPECT_TRUE(Shows("PreviewProgress"));
  EXPECT_FALSE(Shows("Record"));
  // The fill stays hidden until the first progress arrives, so an empty bar is not drawn.
  EXPECT_FALSE(bar.GetNode().IsActive());
  DownloadManager::OnDownloadProgress.Raise(own, 0.4f);
  EXPECT_TRUE(bar.GetNode().IsActive());
  EXPECT_FLOAT_EQ(bar.fill, 0.4f);
  // A download that brings nothing ends the same way.
  DownloadManager::OnAudioDownloadComplete.Raise(own, AudioClip());
  EXPECT_FALSE(Shows("PreviewProgress"));
  EXPECT_TRUE(Shows("Record"));
}

TEST_F(SongRow, ATapOnANewSongClearsItsBadgeButNotOnceItIsChosen) {
  core::SongInfo song = Song("s", "A");
  song.isNewSong = true;
  Show(song);
  int chosen = 0;
  row.SetOnClick([&chosen](screens::SongItemView&) { ++chosen; });
  EXPECT_TRUE(Shows("New"));

  // Tells the row that its own song is the chosen one; from then on a tap neither calls the click
  // handler nor clears the badge.
  row.OnSongSelected(*SongManager::GetSongById("s"));
  engine.Tap("s");
  EXPECT_TRUE(Shows("New"));
  EXPECT_FALSE(core::NotificationCount::IsNotificationCleared(NotificationType::NewSongs, "s"));
  EXPECT_EQ(chosen, 0);

  // The choice of another song makes the row tappable again, and one tap then does both: it clears
  // the badge for good and reports the click.
  row.OnSongSelected(Song("other", "A"));
  engine.Tap("s");
  EXPECT_FALSE(Shows("New"));
  EXPECT_TRUE(core::NotificationCount::IsNotificationCleared(NotificationType::NewSongs, "s"));
  EXPECT_EQ(chosen, 1);
}

}  // namespace
}  // namespace purrlo::test
