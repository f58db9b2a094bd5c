/*
 * Drives the download pop-up through the download manager's events and reads the percentage and
 * the fill back from its scene nodes. The fixture links the pop-up to the pop-up manager and shows
 * it for one song, so its tests start with the pop-up open. Events carry a request id, and those
 * of other requests must leave the bar alone. The last test works on files instead and empties the
 * songs folder.
 */
#include "catalogue/downloads/download_popup.h"

#include <gmock/gmock.h>

#include "catalogue/downloads/download_manager.h"
#include "catalogue/downloads/song_folder.h"
#include "core/popups/popup_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "screens/popups/download_song_layout.h"
#include "screens/popups/popup_manager_layout.h"
#include "support/test_engine.h"
#include "support/test_sounds.h"

namespace purrlo::test {
namespace {

using catalogue::DownloadManager;

class DownloadPopupTest : public testing::Test {
 protected:
  DownloadPopupTest() {
    song.id = "zoomies";
    song.name = "Zoomies";
    manager.popups.downloadPopup = popup;
    engine.Launch();
    core::PopupManager::ShowDownload(song);
  }

  std::string Percentage() const {
    return popup.GetNode().Find("Percentage")->Get<Label>()->Text();
  }
  float Fill() const { return popup.GetNode().Find("Fill")->Get<Image>()->fill; }

  static void Progress(const std::string& id, float progress) {
    DownloadManager::OnDownloadProgress.Raise(id, progress);
  }

  // The order counts: the manager is put under the root that the engine provides, and the pop-up
  // under the manager's node.
  TestEngine engine;
  core::PopupManager& manager = screens::BuildPopupManager(Scenes::Root());
  catalogue::DownloadPopup& popup = screens::BuildDownloadPopup(manager.GetNode());
  core::SongInfo song;
  const std::string ownId = DownloadManager::SongRequestId("zoomies");
  const AudioClip clip = MakeTone(0.2, 440);
};

TEST_F(DownloadPopupTest, TheChartWeighsAFifthAndTheSoundTheRestUntilItCloses) {
  EXPECT_EQ(popup.GetNode().Find("SongName")->Get<Label>()->Text(), "Zoomies");
  // With a chart to fetch, half of it gives 0.5 * 20 = 10%. The whole chart and half of the sound
  // give 20 + 0.5 * 80 = 60%.
  popup.downloadData = true;
  popup.SetDataDownloadProgress(0.5f);
  EXPECT_EQ(Percentage(), "10%");
  popup.SetDataDownloadProgress(1);
  Progress(ownId, 0.5f);
  EXPECT_EQ(Percentage(), "60%");
  EXPECT_FLOAT_EQ(Fill(), 0.6f);

  // Another song's sound, and this song's preview.
  Progress(DownloadManager::SongRequestId("nap"), 1);
  Progress(DownloadManager::PreviewRequestId("zoomies"), 1);
  DownloadManager::OnAudioDownloadComplete.Raise(DownloadManager::PreviewRequestId("zoomies"),
                                                 clip);
  EXPECT_EQ(Percentage(), "60%");

  DownloadManager::OnAudioDownloadComplete.Raise(ownId, clip);
  EXPECT_EQ(Percentage(), "100%");
  // A finished download stays on show briefly: still visible after 0.05 s, gone by 0.15 s.
  engine.Wait(0.05);
  EXPECT_TRUE(popup.IsVisible());
  engine.Wait(0.1);
  EXPECT_FALSE(popup.IsVisible());
}

TEST_F(DownloadPopupTest, TheSoundAloneFillsTheBarAndAFailureClosesAtOnce) {
  // downloadData is not set here, so the sound has the whole bar. The percentage is cut, not
  // rounded: 0.999 shows 99%, so 100% does not appear early.
  Progress(ownId, 0.456f);
  EXPECT_EQ(Percentage(), "45%");
  Progress(ownId, 0.999f);
  EXPECT_EQ(Percentage(), "99%");

  // An empty clip reports a failed download. The text stays as it was and the pop-up closes
  // without the delay.
  DownloadManager::OnAudioDownloadComplete.Raise(ownId, AudioClip());
  EXPECT_EQ(Percentage(), "99%");
  EXPECT_FALSE(popup.IsVisible());

  // Hidden, it hears nothing; shown again it starts from nothing.
  engine.Wait(0.3);
  Progress(ownId, 0.7f);
  EXPECT_EQ(Percentage(), "99%");
  core::PopupManager::ShowDownload(song);
  EXPECT_EQ(Percentage(), "0%");
}

TEST(DownloadedSongs, AreAllDeletedAndDeletingTwiceIsNoFault) {
  TestEngine engine;
  for (const char* name : {"a.mid", "a.mp3", "a_preview.mp3"}) {
    // Write gives a result that is true on failure, hence ASSERT_FALSE.
    ASSERT_FALSE(Files::Write(DownloadManager::GetFilePath(std::string("Songs/") + name, ""), "x"));
  }
  catalogue::SongFolder::DeleteAll();
  EXPECT_FALSE(DownloadManager::CheckDownloadedData("a"));
  EXPECT_FALSE(DownloadManager::CheckDownloadedAudio("a_preview"));
  // The folder is already gone at this second call.
  catalogue::SongFolder::DeleteAll();
  EXPECT_FALSE(Files::IsFolder(DownloadManager::GetFilePath("Songs", "")));
}

}  // namespace
}  // namespace purrlo::test
