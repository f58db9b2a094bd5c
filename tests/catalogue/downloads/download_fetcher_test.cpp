/*
 * Runs the download fetcher against a local web server with two files that exist and two that do
 * not. Four fetches go out side by side, each with a callback that writes down its outcome, and
 * afterwards the song folder is checked for what was stored.
 */
#include "catalogue/downloads/download_fetcher.h"

#include <gmock/gmock.h>

#include "catalogue/song_files.h"
#include "engine/storage/files.h"
#include "support/config_file.h"
#include "support/test_engine.h"
#include "support/test_sounds.h"
#include "support/web_server.h"

namespace purrlo::test {
namespace {

using catalogue::SongFileKind;

// The loading of songs asks the downloads for a missing chart or sound, and hears once whether
// it is stored.
TEST(DownloadFetcher, BringsAChartAndASoundAndSaysWhenItCannot) {
  WebServer server;
  const ConfigFile config{{{"hosts", {"127.0.0.1"}}}};
  TestEngine engine{config.Setup()};
  core::SongInfo song;
  song.id = "far_away";
  song.fileData = server.Serve("/far_away.mid", {.body = "a chart"});
  song.fileAudio =
      server.Serve("/far_away.mp3", {.body = ReadFixture("mp3/stereo_44100_tagged.mp3")});
  core::SongInfo missing = song;
  missing.id = "missing";
  // Nothing is served at these two addresses, so their requests must fail.
  missing.fileData = server.Url("/nothing.mid");
  missing.fileAudio = server.Url("/nothing.mp3");

  std::vector<std::string> heard;
  catalogue::DownloadFetcher fetcher;
  // Makes a callback that keeps its own copy of the label but writes to the shared list, so the
  // outcomes of the four fetches can be told apart.
  const auto note = [&heard](const std::string& what) {
    return
        [&heard, what](bool stored) { heard.push_back(what + (stored ? " stored" : " failed")); };
  };
  fetcher.Fetch(song, SongFileKind::Data, note("chart"));
  fetcher.Fetch(song, SongFileKind::Audio, note("sound"));
  fetcher.Fetch(missing, SongFileKind::Data, note("missing chart"));
  fetcher.Fetch(missing, SongFileKind::Audio, note("missing sound"));
  ASSERT_TRUE(engine.WaitUntil([&heard] { return heard.size() == 4; }, 30));
  // Gives a callback that wrongly fires twice the time to do so; a fifth entry would break the
  // comparison below. That comparison ignores order, since the fetches may finish in any.
  engine.Wait(1);

  EXPECT_THAT(heard, testing::UnorderedElementsAre("chart stored", "sound stored",
                                                   "missing chart failed", "missing sound failed"));
  EXPECT_EQ(Files::Read(catalogue::song_files::GetDataPath("far_away")), "a chart");
  EXPECT_TRUE(catalogue::song_files::CheckDownloadedAudio("far_away"));
  EXPECT_FALSE(catalogue::song_files::CheckDownloadedData("missing"));
}

}  // namespace
}  // namespace purrlo::test
