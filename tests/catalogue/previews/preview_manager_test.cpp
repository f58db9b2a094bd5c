/*
 * Plays song previews from a stored file, from the packaged sounds and from a local web server
 * that holds its answers back until a test lets them through. That makes the order of arrivals a
 * choice of the test, which is how late, replaced and cancelled downloads are checked. The start,
 * stop and download events are gathered in two lists. A preview that arrives is played only if it
 * is still the one last asked for, but its file is kept either way.
 */
#include "catalogue/previews/preview_manager.h"

#include <gmock/gmock.h>

#include "catalogue/downloads/download_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/system/device.h"
#include "support/config_file.h"
#include "support/test_engine.h"
#include "support/test_sounds.h"
#include "support/web_server.h"

namespace purrlo::test {
namespace {

using catalogue::DownloadManager;
using catalogue::PreviewManager;
using testing::ElementsAre;
using testing::IsEmpty;

// The limit for a wait on a condition, not a fixed delay.
constexpr double kPatienceSeconds = 30;

class PreviewManagerTest : public testing::Test {
 protected:
  PreviewManagerTest() {
    stored.id = "stored";
    stored.offlineAudio = true;
    stored.isLocal = true;
    // This preview is a real file on disk, so playing it needs no request to the server.
    stored.filePreview = files.Write("stored_preview.mp3", mp3).string();
    for (core::SongInfo* song : {&first, &second}) song->offlineAudio = false;
    first.id = "first";
    // The body stalls before its first byte, so the download stays open until Arrive releases it.
    first.filePreview = server.Serve("/first.mp3", {.body = mp3, .stallsAfter = 0});
    second.id = "second";
    second.filePreview = server.Serve("/second.mp3", {.body = mp3, .stallsAfter = 0});
    PreviewManager::OnPreviewStart.Listen(
        listening, [this](const core::SongInfo& song) { heard.push_back("start " + song.id); });
    PreviewManager::OnPreviewStop.Listen(
        listening, [this](const core::SongInfo& song) { heard.push_back("stop " + song.id); });
    DownloadManager::OnAudioDownloadComplete.Listen(
        listening, [this](const std::string& id, const AudioClip&) { downloaded.push_back(id); });
  }

  // A failed ASSERT_TRUE leaves this helper only. The test that called it records the failure and
  // runs on.
  void WaitFor(const std::function<bool()>& isReached) {
    ASSERT_TRUE(engine.WaitUntil(isReached, kPatienceSeconds));
  }

  // Lets its download through and waits until it is over.
  void Arrive(const core::SongInfo& song) {
    // The count is taken before the release so that a quick completion is not missed. A completion
    // of another song would end the wait too, so let one download through at a time.
    const std::size_t before = downloaded.size();
    server.LetThrough("/" + song.id + ".mp3");
    WaitFor([&] { return downloaded.size() > before; });
  }

  // Null when no preview runs, so tests check for that before they read the id.
  const std::string* Playing() const {
    return PreviewManager::IsPreviewRunning() ? &PreviewManager::PreviewSong()->id : nullptr;
  }

  const std::string mp3 = ReadFixture("mp3/stereo_44100_tagged.mp3");
  WebServer server;
  // The config comes before the engine, which takes its setup from it, and the engine before the
  // nodes, which need a current scene.
  ConfigFile config{{{"hosts", {"127.0.0.1"}}}};
  TempFolder files;
  TestEngine engine{config.Setup()};
  Node& node = Scenes::Current().AddChild("Preview");
  AudioSource& source = node.Add<AudioSource>();
  PreviewManager& preview = node.Add<PreviewManager>(source);
  core::SongInfo stored;
  core::SongInfo first;
  core::SongInfo second;
  Scope listening;
  std::vector<std::string> heard;
  std::vector<std::string> downloaded;
};

TEST_F(PreviewManagerTest, AStoredPreviewPlaysAtOnceFadingInOverTwoSecondsAndLooping) {
  PreviewManager::RequestPreview(stored, false);
  ASSERT_NE(Playing(), nullptr);
  EXPECT_EQ(*Playing(), "stored");
  EXPECT_TRUE(source.GetClip());
  EXPECT_TRUE(source.loops);
  // The fade starts from silence and rises evenly: about 0.5 after one second and exactly 1 after
  // 2.1 seconds.
  EXPECT_EQ(source.volume, 0);
  engine.Wait(1);
  EXPECT_NEAR(source.volume, 0.5f, 0.05f);
  engine.Wait(1.1);
  EXPECT_EQ(source.volume, 1);
  // A preview that is already stored raises no start event; one that had to be downloaded does.
  EXPECT_THAT(heard, IsEmpty());

  core::SongInfo packaged;
  packaged.id = "can_can";
  packaged.offlineAudio = true;
  packaged.filePreview = "songs/can_can_preview.mp3";
  // Taking the place of a running preview raises a stop for the old one. The clip is named after
  // the file, without folder or extension.
  PreviewManager::RequestPreview(packaged, false);
  EXPECT_EQ(source.GetClip().Name(), "can_can_preview");
  EXPECT_THAT(heard, ElementsAre("stop stored"));

  // Remote data may rename a packaged preview, but not to a file outside the packaged sounds.
  packaged.filePreview = "../audio/songs/can_can_preview.mp3";
  PreviewManager::RequestPreview(packaged, false);
  // The refused request still ends the preview that was playing.
  EXPECT_EQ(Playing(), nullptr);
}

TEST_F(PreviewManagerTest, APreviewDownloadsOnceAndPlaysWhenItArrives) {
  PreviewManager::RequestPreview(first, false);
  // The second request joins the download under way, so the server counts one hit at the end.
  PreviewManager::RequestPreview(first, false);
  WaitFor([&] { return server.Hits("/first.mp3") > 0; });
  EXPECT_EQ(Playing(), nullptr);

  Arrive(first);
  EXPECT_THAT(heard, ElementsAre("start first"));
  ASSERT_NE(Playing(), nullptr);
  EXPECT_EQ(*Playing(), "first");
  EXPECT_EQ(server.Hits("/first.mp3"), 1);
  EXPECT_TRUE(PreviewManager::IsPreviewAudioAvailable(first));
}

TEST_F(PreviewManagerTest, OnlyThePreviewLastAskedForPlays) {
  PreviewManager::RequestPreview(first, false);
  PreviewManager::RequestPreview(second, false);
  Arrive(first);
  // "second" was asked for later, so the arrival of "first" starts nothing.
  EXPECT_EQ(Playing(), nullptr);

  PreviewManager::RequestPreview(stored, false);
  Arrive(second);
  ASSERT_NE(Playing(), nullptr);
  EXPECT_EQ(*Playing(), "stored");
  // "second" came in while "stored" was playing, and neither interrupted it nor raised an event.
  EXPECT_THAT(heard, IsEmpty());

  // Both are kept, for the next time.
  PreviewManager::RequestPreview(first, false);
  // "first" is on disk by now, so it plays at once and only the stop of "stored" is heard.
  EXPECT_EQ(*Playing(), "first");
  EXPECT_THAT(heard, ElementsAre("stop stored"));

  // A song asked for offline is the last one asked for all the same.
  core::SongInfo third = second;
  third.id = "third";
  third.filePreview = server.Serve("/third.mp3", {.body = mp3, .stallsAfter = 0});
  PreviewManager::RequestPreview(third, false);
  // The request must have reached the server before the device goes offline, or there would be no
  // download left to arrive.
  WaitFor([&] { return server.Hits("/third.mp3") > 0; });
  Device::Current().reachability = Reachability::None;
  core::SongInfo unstored = second;
  unstored.id = "unstored";
  PreviewManager::RequestPreview(unstored, false);
  Arrive(third);
  // The offline request could not play, yet it replaced "third" as the last one asked for. So
  // "third" arrives in silence and "first" plays on.
  EXPECT_EQ(*Playing(), "first");
}

TEST_F(PreviewManagerTest, AFailedDownloadCanBeAskedForAgain) {
  first.filePreview = server.Url("/missing.mp3");
  PreviewManager::RequestPreview(first, false);
  // A failure raises the completion event as well, so this wait ends. The second hit shows that
  // the failed request no longer counts as under way.
  WaitFor([&] { return !downloaded.empty(); });
  PreviewManager::RequestPreview(first, false);
  WaitFor([&] { return downloaded.size() == 2; });
  EXPECT_EQ(server.Hits("/missing.mp3"), 2);
  EXPECT_EQ(Playing(), nullptr);
}

TEST_F(PreviewManagerTest, StoppingOrDisablingKeepsAnyPreviewFromPlaying) {
  // With nothing playing, a stop raises no event.
  PreviewManager::StopPreview(false);
  EXPECT_THAT(heard, IsEmpty());

  PreviewManager::RequestPreview(stored, false);
  PreviewManager::SetEnable(false);
  EXPECT_THAT(heard, ElementsAre("stop stored"));
  EXPECT_EQ(Playing(), nullptr);
  EXPECT_FALSE(source.GetClip());

  // A download that ends while previews are off, or after a stop, plays nothing.
  PreviewManager::SetEnable(true);
  PreviewManager::RequestPreview(first, false);
  // Disabling drops the pending request, and enabling again before the file arrives does not bring
  // it back.
  PreviewManager::SetEnable(false);
  PreviewManager::SetEnable(true);
  Arrive(first);
  PreviewManager::RequestPreview(second, false);
  PreviewManager::StopPreview(true);
  Arrive(second);
  EXPECT_EQ(Playing(), nullptr);
  EXPECT_TRUE(PreviewManager::IsPreviewAudioAvailable(first));

  // Offline, nothing is fetched.
  Device::Current().reachability = Reachability::None;
  core::SongInfo unstored = second;
  unstored.id = "unstored";
  PreviewManager::RequestPreview(unstored, false);
  // "unstored" shares the address of "second", so a fetch would have made this 2.
  EXPECT_EQ(server.Hits("/second.mp3"), 1);
}

}  // namespace
}  // namespace purrlo::test
