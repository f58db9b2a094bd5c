/*
 * Opens the new-songs window over a catalogue of one known song and four new ones, and checks what
 * it selects, previews and plays. The fixture fills the catalogue and makes the known song
 * current; Open then brings the game to the right state and shows the window. The choice comes a
 * little later, so the tests let engine time pass before they read it.
 */
#include "screens/songs/new_songs_popup.h"

#include <gmock/gmock.h>

#include "core/badges/notification_count.h"
#include "core/popups/popup_manager.h"
#include "screens/songs/new_songs_popup_layout.h"
#include "screens/songs/song_list_fixture.h"

namespace purrlo::test {
namespace {

using core::NotificationCount;
using core::NotificationType;

// Three new songs after one that the player knows, which is current.
class NewSongsPopupTest : public SongLists {
 protected:
  NewSongsPopupTest() {
    std::vector<core::SongInfo> songs = {Song("old", "A"), Song("n1", "A"), Song("vip", "A", "Vip"),
                                         Song("n2", "B"), Song("n3", "A")};
    for (core::SongInfo& song : songs) song.isNewSong = song.id != "old";
    Load(songs);
    MakeCurrent("old");
  }

  // As the home menu opens it.
  void Open() {
    ReachActionPhase();
    // The assertion returns from the function it stands in, so Open has to stay void, and Show is
    // not reached if the state change is refused.
    ASSERT_TRUE(States().ChangeToNewSongs());
    popup.Show({}, [this] { ++closings; });
  }

  static void Clear(std::string_view id) {
    NotificationCount::ClearNotification(NotificationType::NewSongs, id);
  }
  std::string Selected() const { return popup.SelectedSong() ? popup.SelectedSong()->id : ""; }

  // Members are initialised before the constructor's body, so the window exists before any song is
  // loaded.
  screens::NewSongsPopup& popup =
      Spawn(screens::BuildNewSongsPopup, core::PopupManager::Instance()->GetNode());
  int closings = 0;
};

TEST_F(NewSongsPopupTest, ChoosesAndPlaysTheFirstNewSongWhoseBadgeIsNotClearedYet) {
  // Only n3, the last row, keeps its badge, so choosing the first row or the first playable one
  // would fail here.
  for (const char* id : {"n1", "vip", "n2"}) Clear(id);
  Open();
  engine.Step();
  EXPECT_EQ(popup.Rows().size(), 4u);
  // After a single step the rows are built but no song is chosen yet.
  EXPECT_EQ(Selected(), "");
  engine.Wait(kOpenSeconds);
  EXPECT_EQ(Selected(), "n3");

  EXPECT_EQ(Previewed(), "n3");
  ASSERT_NE(Row("n3"), nullptr);
  EXPECT_TRUE(Row("n3")->IsSelected());
  EXPECT_FALSE(Row("n1")->IsSelected());
  // The song list's choices are its own.
  EXPECT_EQ(SongManager::GetSelectedSongByCategory("A"), nullptr);
  EXPECT_EQ(SongManager::GetCurrentlySelectedSong(), nullptr);

  // Closing stops the preview at once and goes home.
  engine.Tap("Close");
  EXPECT_EQ(Previewed(), "");
  engine.Wait(kOpenSeconds);
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(IsHome());

  // With all four badges cleared there is nothing to choose, so nothing is previewed either.
  Clear("n3");
  Open();
  engine.Wait(kOpenSeconds);
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(Previewed(), "");
}

TEST_F(NewSongsPopupTest, PlaysAFreeSongAndLeavesOneTheListCannotHaveAloneEvenForAdmins) {
  core::SettingManager::SetBool(core::SettingName::AdminMode, true);
  Open();
  engine.Wait(kOpenSeconds);
  engine.Tap("Play:vip");
  engine.Wait(kOpenSeconds);
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "old");
  EXPECT_TRUE(popup.IsVisible());

  // The window is still the one opened above; closings reaches 1, not 2, because the refused tap
  // on vip did not close it.
  engine.Tap("Play:n2");
  engine.Wait(kOpenSeconds);
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "n2");
  EXPECT_FALSE(popup.IsVisible());
  EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace purrlo::test
