/*
 * Tests the downloader that stores a song's files under its title. The fixture serves a sound and
 * a chart from a local server and records the callbacks in the order in which they arrive. One
 * test downloads a song and asks for it again under another id, the other asks for a sound that
 * the server lacks.
 */
#include "catalogue/downloads/download_manager2.h"

#include <gmock/gmock.h>

#include "core/popups/popup_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "screens/popups/popup_manager_layout.h"
#include "support/config_file.h"
#include "support/test_engine.h"
#include "support/web_server.h"

namespace purrlo::test {
namespace {

using catalogue::DownloadManager2;
using testing::ElementsAre;
using testing::IsEmpty;

class TitledDownloads : public testing::Test {
 protected:
  TitledDownloads() {
    engine.Launch();
    song.name = "Sardine Samba";
    song.fileAudio = server.Serve("/samba.mp3", {.body = "sound"});
    song.fileData = server.Serve("/samba.mid", {.body = "chart"});
  }

  void DownloadMp3() {
    downloader.DownloadMp3(
        song, [this](float) { ++progressReports; },
        [this](const WebResult& result, const core::SongInfo&) {
          heard.push_back("complete " + result.body);
        },
        [this] { heard.push_back("error"); }, [this] { heard.push_back("started"); });
  }

  WebServer server;
  ConfigFile config{{{"hosts", {"127.0.0.1"}}}};
  TestEngine engine{config.Setup()};
  // This and the downloader are placed in the engine's scenes, so both must stay declared after
  // the engine.
  core::PopupManager& popups = screens::BuildPopupManager(Scenes::Root());
  DownloadManager2& downloader = Scenes::Current().AddChild("Titled").Add<DownloadManager2>();
  core::SongInfo song;
  std::vector<std::string> heard;
  int progressReports = 0;
};

TEST_F(TitledDownloads, ASongStoredUnderItsTitleLoadsWithoutDownloading) {
  DownloadMp3();
  ASSERT_TRUE(engine.WaitUntil([&] { return heard.size() > 1; }, 30));
  // The completion is heard for the sound, so the chart needs a wait of its own before its file
  // can be counted on.
  ASSERT_TRUE(
      engine.WaitUntil([&] { return DownloadManager2::IsOfflineAvailable(song, ".mid"); }, 30));
  EXPECT_THAT(heard, ElementsAre("started", "complete sound"));
  EXPECT_GT(progressReports, 0);

  heard.clear();
  progressReports = 0;
  core::SongInfo sameTitle = song;
  // The id changes while the title stays, so finding the stored files shows that the id plays no
  // part in it.
  sameTitle.id = "another";
  song = sameTitle;
  DownloadMp3();
  // Checked without a wait: a stored song has to complete within the call itself, with no
  // "started" before it.
  EXPECT_THAT(heard, ElementsAre("complete sound"));
  EXPECT_EQ(progressReports, 0);
  // One hit each is left from the first download, so the second call asked the server for nothing.
  EXPECT_EQ(server.Hits("/samba.mp3"), 1);
  EXPECT_EQ(server.Hits("/samba.mid"), 1);
}

TEST_F(TitledDownloads, AMissingSoundShowsTheErrorOnceAndNeverCompletes) {
  song.fileAudio = server.Url("/gone.mp3");
  DownloadMp3();
  ASSERT_TRUE(engine.WaitUntil([&] { return heard.back() == "error"; }, 30));
  // Leaves time for a late completion or a second error, either of which would lengthen the list
  // checked next.
  engine.Wait(0.5);
  EXPECT_THAT(heard, ElementsAre("started", "error"));
  EXPECT_TRUE(popups.popups.noticePopup->IsVisible());
  EXPECT_FALSE(DownloadManager2::IsOfflineAvailable(song, ".mp3"));
}

}  // namespace
}  // namespace purrlo::test
