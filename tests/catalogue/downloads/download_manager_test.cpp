/*
 * Tests the static download manager end to end: events, callbacks, stored files, timeouts, lack of
 * a network, hostile ids and loading paths. The fixture listens to the manager's four events and
 * files what it hears under the request id, next to what the request's own callback reports, so a
 * test can check one order of steps per request. A local server plays the good, missing, stalling
 * and breaking downloads, and the data lies in a temporary folder.
 */
#include "catalogue/downloads/download_manager.h"

#include <gmock/gmock.h>

#include <map>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/net/web.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/system/device.h"
#include "support/config_file.h"
#include "support/test_engine.h"
#include "support/test_sounds.h"
#include "support/web_server.h"

namespace purrlo::test {
namespace {

namespace fs = std::filesystem;
using catalogue::DownloadManager;
using testing::Contains;
using testing::ElementsAre;

// An upper limit for each wait. A wait ends as soon as its condition holds, so a generous value
// costs time in failing runs alone.
constexpr double kPatienceSeconds = 30;

// What one request id was told, in order, by the events and by its own callback.
struct Heard {
  std::vector<std::string> steps;
  std::vector<float> progress;
  // Unset until the callback has run. After a failure it is set but holds an empty clip, so "over"
  // and "succeeded" are two separate questions.
  std::optional<AudioClip> clip;
};

class DownloadManagerTest : public testing::Test {
 protected:
  DownloadManagerTest() {
    DownloadManager::OnDownloadStart.Listen(
        listening, [this](const std::string& id) { heard[id].steps.push_back("start"); });
    DownloadManager::OnDownloadProgress.Listen(listening, [this](const std::string& id, float p) {
      Heard& request = heard[id];
      // Just the first report becomes a step. How many follow depends on how the data arrives, and
      // would make the list of steps differ from run to run.
      if (request.progress.empty()) request.steps.push_back("progress");
      request.progress.push_back(p);
    });
    DownloadManager::OnAudioDownloadComplete.Listen(
        listening, [this](const std::string& id, const AudioClip& clip) {
          heard[id].steps.push_back(clip ? "complete with clip" : "complete without clip");
        });
    DownloadManager::OnFileDownloadComplete.Listen(
        listening, [this](const std::string& id, bool success) {
          heard[id].steps.push_back(success ? "file done" : "file failed");
        });
  }

  // The id serves three ends: it names the file, tags the events and is the key under which the
  // callback's result is filed.
  void Download(const std::string& url, const std::string& id) {
    DownloadManager::DownloadAudio(url, DownloadManager::GetAudioPath(id), id,
                                   [this, id](const AudioClip& clip) {
                                     heard[id].steps.push_back("callback");
                                     heard[id].clip = clip;
                                   });
  }

  bool IsOver(const std::string& id) { return heard[id].clip.has_value(); }

  void WaitFor(const std::function<bool()>& isReached) {
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after a
    // timed-out wait still run.
    ASSERT_TRUE(engine.WaitUntil(isReached, kPatienceSeconds));
  }

  // One short frame in which that much game time passes. Otherwise it stands still.
  void PassGameTime(float seconds) {
    // A frame is taken as a sixtieth of a second: for 9.5 seconds the scale is 570, and 570 / 60
    // gives 9.5 in one step.
    Time::SetScale(seconds * 60);
    engine.Step();
    Time::SetScale(0);
  }

  // Deep in a folder of its own, so that a file that escaped would land where it is seen.
  static EngineSetup SetupIn(const TempFolder& outside, const ConfigFile& config) {
    EngineSetup setup = config.Setup();
    // Three levels below the temporary folder, a path that climbs out of the data folder by one or
    // two levels still ends inside what the test can search.
    setup.dataFolder = outside.Path() / "a" / "b" / "data";
    return setup;
  }

  const std::string mp3 = ReadFixture("mp3/stereo_44100_tagged.mp3");
  WebServer server;
  ConfigFile config{{{"hosts", {"127.0.0.1"}}}};
  TempFolder outside;
  // Declared after the config and the folder that its setup reads, and therefore destroyed before
  // them.
  TestEngine engine{SetupIn(outside, config)};
  Scope listening;
  std::map<std::string, Heard> heard;
};

TEST_F(DownloadManagerTest, DownloadsSucceedFailAndStallSideBySide) {
  // Stops game time, so that the stalled download can age through PassGameTime alone, however slow
  // the machine is.
  Time::SetScale(0);
  Download(server.Serve("/good.mp3", {.body = mp3}), "good");
  Download(server.Url("/missing.mp3"), "missing");
  Download(server.Serve("/noise.mp3", {.body = "not a sound at all"}), "noise");
  // Sends the first 1000 bytes and then nothing more, so this request makes progress but never
  // finishes by itself.
  Download(server.Serve("/stalled.mp3", {.body = mp3, .stallsAfter = 1000}), "stalled");
  std::vector<bool> charts;
  DownloadManager::DownloadFile(server.Serve("/good.mid", {.body = "MThd"}),
                                DownloadManager::GetDataPath("good"), {},
                                [&](bool success) { charts.push_back(success); });

  WaitFor(
      [&] { return IsOver("good") && IsOver("missing") && IsOver("noise") && !charts.empty(); });
  // The download must have begun to receive data before game time moves, or the test would measure
  // a wait for the first byte instead of a stall.
  WaitFor([&] { return !heard["stalled"].progress.empty(); });
  // Frames go by here while game time stands still, which must not bring the timeout nearer.
  engine.Wait(0.5);
  EXPECT_FALSE(IsOver("stalled"));
  // Brackets the limit: after 9.5 seconds of game time the request must still be open, and after
  // 9.5 + 0.6 = 10.1 it must end.
  PassGameTime(9.5f);
  engine.Wait(0.2);
  EXPECT_FALSE(IsOver("stalled"));
  PassGameTime(0.6f);
  WaitFor([&] { return IsOver("stalled"); });
  // Giving up has to close the request as well, not just report the failure.
  WaitFor([] { return !Web::IsAnyRequestOpen(); });

  // The request's own callback runs before the event that tells everyone else.
  EXPECT_THAT(heard["good"].steps,
              ElementsAre("start", "progress", "callback", "complete with clip"));
  EXPECT_EQ(heard["good"].progress.back(), 1);
  EXPECT_GT(heard["good"].clip->Length(), 0);
  EXPECT_EQ(Files::Read(DownloadManager::GetAudioPath("good")), mp3);
  EXPECT_TRUE(DownloadManager::CheckDownloadedAudio("good", "anything"));
  EXPECT_THAT(charts, ElementsAre(true));
  EXPECT_EQ(Files::Read(DownloadManager::GetDataPath("good")), "MThd");

  // Three kinds of failure look alike to a listener: no such file, data that is no sound, and a
  // stall. The steps match those of a success but for the missing clip, and nothing counts as
  // downloaded afterwards.
  for (const char* id : {"missing", "noise", "stalled"}) {
    SCOPED_TRACE(id);
    EXPECT_THAT(heard[id].steps,
                ElementsAre("start", "progress", "callback", "complete without clip"));
    EXPECT_FALSE(*heard[id].clip);
    EXPECT_FALSE(DownloadManager::CheckDownloadedAudio(id));
  }
  EXPECT_THAT(engine.LogLines(), Contains(testing::HasSubstr("Download timeout")));
}

TEST_F(DownloadManagerTest, AChartThatFailsOrCannotBeStoredKeepsNothing) {
  // A folder where the file would go, so the finished download cannot take its place.
  fs::create_directories(DownloadManager::GetAudioPath("blocked"));
  Download(server.Serve("/blocked.mp3", {.body = mp3}), "blocked");
  std::vector<bool> charts;
  const auto chart = [&](const std::string& url, const std::string& id) {
    DownloadManager::DownloadFile(url, DownloadManager::GetDataPath(id), {},
                                  [&](bool success) { charts.push_back(success); });
  };
  chart(server.Url("/missing.mid"), "missing");
  // The connection breaks after "MThd", 4 of the 13 bytes. The part that arrived must not be taken
  // for a chart.
  chart(server.Serve("/cut.mid", {.body = "MThd and more", .breaksAfter = 4}), "cut");

  WaitFor([&] { return IsOver("blocked") && charts.size() == 2; });
  EXPECT_FALSE(*heard["blocked"].clip);
  EXPECT_FALSE(DownloadManager::CheckDownloadedAudio("blocked"));
  EXPECT_THAT(charts, ElementsAre(false, false));
  EXPECT_FALSE(DownloadManager::CheckDownloadedData("missing"));
  EXPECT_FALSE(DownloadManager::CheckDownloadedData("cut"));
}

TEST_F(DownloadManagerTest, OfflineEachCallFailsAtOnceWithoutStarting) {
  // Set before the first call, since the calls are expected to look at it themselves.
  Device::Current().reachability = Reachability::None;
  Download(server.Serve("/a.mp3", {.body = mp3}), "a");
  Download(server.Serve("/b.mp3", {.body = mp3}), "b");
  std::vector<bool> charts;
  DownloadManager::DownloadFile(server.Url("/a.mid"), DownloadManager::GetDataPath("a"), {},
                                [&](bool success) { charts.push_back(success); });

  // No frame is stepped before these checks, so the failure has to be reported inside the call.
  // There is no "start", and the event is the one for files, not the one for audio.
  for (const char* id : {"a", "b"}) {
    EXPECT_THAT(heard[id].steps, ElementsAre("callback", "file failed"));
    EXPECT_FALSE(*heard[id].clip);
  }
  EXPECT_THAT(charts, ElementsAre(false));
  EXPECT_EQ(server.Hits("/a.mp3"), 0);
}

// Ids and titles come from remote data.
TEST_F(DownloadManagerTest, NoIdOrTitleLeadsAFileOutOfTheSongFolder) {
  const fs::path root = DataFolder::Root();
  // The address works, so a request made by mistake would succeed and show up in the hit count.
  const std::string url = server.Serve("/song", {.body = mp3});
  // The length is given because the text holds a zero character, at which a plain literal would
  // end: "cut" and the zero make 4, the slash 5, the three climbs 14 and "escape" 20.
  const std::string kHostile[] = {"../escape", "../../escape", "deep/../../escape",
                                  std::string("cut\0/../../../escape", 20)};
  for (const std::string& id : kHostile) {
    SCOPED_TRACE(id);
    Download(url, id);
    std::optional<bool> chart;
    DownloadManager::DownloadFile(url, DownloadManager::GetDataPath(id), {},
                                  [&](bool success) { chart = success; });
    // Again without a wait. Unlike the offline case, a refused id is reported through the audio
    // event.
    EXPECT_THAT(heard[id].steps, ElementsAre("callback", "complete without clip"));
    EXPECT_EQ(chart, false);
    EXPECT_FALSE(DownloadManager::CheckDownloadedAudio(id));
  }
  // An id with a separator anywhere names no file, so not even its request is made.
  Download(url, "/absolute");
  WaitFor([&] { return IsOver("/absolute"); });
  EXPECT_FALSE(*heard["/absolute"].clip);
  // Dropping the leading slash and storing the file in the song folder would be wrong too.
  EXPECT_FALSE(Files::IsFile(root / "Songs" / "absolute.mp3"));

  // Lets a request that did go out reach the server before the hits are counted.
  WaitFor([] { return !Web::IsAnyRequestOpen(); });
  EXPECT_EQ(server.Hits("/song"), 0);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(outside.Path())) {
    if (!entry.is_regular_file()) continue;
    // Relative to the data folder, a file outside it begins with "..": next to that folder,
    // escape.mp3 becomes "../escape.mp3".
    const bool isOutside = entry.path().lexically_relative(root).begin()->string() == "..";
    // The second condition finds files that left the song folder but stayed inside the data
    // folder, where the first one sees nothing wrong.
    EXPECT_FALSE(isOutside || entry.path().filename().string().starts_with("escape"))
        << entry.path();
  }
}

TEST_F(DownloadManagerTest, PathsForLoadingAreFileAddressesOnPhones) {
  const std::string songs = (DataFolder::Root() / "Songs").string();
  // The folder's path starts with a slash, so the address has three in a row. The prefix is there
  // even before the platform is set to Android, unlike in the next calls.
  EXPECT_EQ(DownloadManager::GetAudioPathForLoading("x"), "file://" + songs + "/x.mp3");
  EXPECT_EQ(DownloadManager::GetFullPathOnPlatform("/music/a.mp3"), "/music/a.mp3");
  EXPECT_EQ(DownloadManager::GetFullPathOnPlatform("songs/a.mp3"), "songs/a.mp3");
  // From here on an absolute path gains the prefix, while a relative one stays as it is.
  Device::Current().platform = Platform::Android;
  EXPECT_EQ(DownloadManager::GetFullPathOnPlatform("/music/a.mp3"), "file:///music/a.mp3");
  EXPECT_EQ(DownloadManager::GetFullPathOnPlatform("songs/a.mp3"), "songs/a.mp3");

  std::optional<AudioClip> loaded;
  const fs::path file = DownloadManager::GetAudioPath("stored");
  // Write returns an error that is false on success, hence the inverted check.
  ASSERT_FALSE(Files::Write(file, mp3));
  Routines::Start(ThisRun(),
                  DownloadManager::LoadAudio(DownloadManager::GetAudioPathForLoading("stored"),
                                             [&](AudioClip clip) { loaded = std::move(clip); }));
  // One frame must be enough to load a stored file. The two checks below ask first whether the
  // callback ran, then whether it brought a usable clip.
  engine.Step();
  ASSERT_TRUE(loaded.has_value());
  EXPECT_TRUE(*loaded);
}

}  // namespace
}  // namespace purrlo::test
