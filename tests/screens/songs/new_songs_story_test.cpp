// The example server on loopback adds two songs to download. An admin finds them new in the song
// list and in the new-songs window, downloads one behind the progress window and plays it again
// once the server has gone; a server whose songs fail gives the error, and the earlier song plays.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "catalogue/previews/preview_manager.h"
#include "catalogue/song_manager.h"
#include "driver/play_setup.h"
#include "driver/visible_nodes.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "notes/song/song_player.h"
#include "screens/songs/new_songs_popup.h"
#include "services/analytics/track_counter.h"
#include "services/survey/survey_manager.h"
#include "support/config_file.h"
#include "support/story.h"
#include "support/web_server.h"

namespace purrlo::test {
namespace {

using catalogue::SongManager;
using core::GameState;

const std::filesystem::path kExample = std::filesystem::path(PURRLO_SOURCE_DIR) / "examples/server";
// The address that the example's files name.
constexpr std::string_view kExampleHost = "127.0.0.1:8000";
constexpr const char* kNewSong = "sunbeam_nap";
constexpr double kSettleSeconds = 1;
// Loopback is quick, but the game moves no faster than real time while a request is open.
constexpr double kDownloadSeconds = 20;

std::string WithHost(std::string text, const std::string& host) {
  for (std::size_t at = text.find(kExampleHost); at != std::string::npos;
       at = text.find(kExampleHost, at + host.size())) {
    text.replace(at, kExampleHost.size(), host);
  }
  return text;
}

// The example folder served as its README says, with its addresses pointed at the server.
class ExampleServer {
 public:
  // Songs that fail are answered with an error.
  explicit ExampleServer(bool songsFail) {
    const std::string host = fmt::format("127.0.0.1:{}", server_->Port());
    server_->Serve("/remote-config.json",
                   {.body = WithHost(*Files::Read(kExample / "remote-config.json"), host)});
    for (const auto& file : std::filesystem::directory_iterator(kExample / "songs")) {
      Page page{.body = *Files::Read(file.path())};
      if (songsFail && file.path().stem() != std::string(kNewSong) + "_preview") page.status = 500;
      server_->Serve("/songs/" + file.path().filename().string(), page);
    }
  }

  Json Settings() const {
    return Json::parse(WithHost(*Files::Read(kExample / "game-config.json"),
                                fmt::format("127.0.0.1:{}", server_->Port())));
  }
  // Its sound waits for a LetThrough.
  void HoldTheSound() {
    server_->Serve("/songs/sunbeam_nap.mp3",
                   {.body = *Files::Read(kExample / "songs/sunbeam_nap.mp3"), .stallsAfter = 0});
  }
  void LetTheSoundThrough() { server_->LetThrough("/songs/sunbeam_nap.mp3"); }
  void Stop() { server_.reset(); }

 private:
  std::unique_ptr<WebServer> server_ = std::make_unique<WebServer>();
};

std::string Previewed() {
  const auto& song = catalogue::PreviewManager::PreviewSong();
  return catalogue::PreviewManager::IsPreviewRunning() && song ? song->id : "";
}

bool IsHome() {
  const GameState state = driver::CurrentGameState();
  return state == GameState::Home || state == GameState::ActionPhase;
}

class NewSongsStory : public testing::Test {
 protected:
  explicit NewSongsStory(bool songsFail = false) : server(songsFail) {
    driver::PassTheIntroductions();
    Preferences::SetInt("AdminMode", 1);
    // A song was finished before, so the song list is on the menu; the example's survey was
    // answered at an earlier start.
    services::TrackCounter::SetCounter(services::SongEvent::song_result, 1);
    Preferences::SetInt(services::SurveyManager::SURVEY_KEY, 1);
    Preferences::Save();
    EXPECT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
    EXPECT_TRUE(game.WaitUntil([] { return SongManager::GetSongById(kNewSong) != nullptr; }, 10));
  }

  void PassAnInterstitial() {
    const auto isShown = [this] { return game.IsTappable("CloseButton"); };
    if (game.WaitUntil(isShown, 1)) game.Tap("CloseButton");
  }

  // The admin's tap on the coins.
  void OpenTheNewSongs() {
    ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 5));
    ASSERT_TRUE(game.TapWhenShown("CoinCounter"));
    ASSERT_TRUE(game.WaitFor(GameState::NewSongs, 2));
    game.Wait(kSettleSeconds);
  }

  static std::string BadgeOn(std::string_view tab) {
    Node* badge = Scenes::Current().Find(tab)->Find("Badge");
    return badge->IsActive() ? badge->Find("Text")->Get<Label>()->Text() : "";
  }
  static bool IsNew(std::string_view song) {
    return Scenes::Root().Find(song)->Find("New")->IsActive();
  }
  static float PopupOpacity() {
    return screens::NewSongsPopup::Instance()->GetNode().Get<Group>()->Alpha();
  }

  ExampleServer server;
  ConfigFile config{server.Settings()};
  Story game{config.Setup()};
};

TEST_F(NewSongsStory, ShowWithBadgesDownloadBehindTheProgressAndPlayOnceTheServerHasGone) {
  // Each category's tab counts its new songs.
  ASSERT_TRUE(game.TapWhenShown("Songs"));
  PassAnInterstitial();
  ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("Back"); }, 2));
  game.Wait(kSettleSeconds);
  EXPECT_EQ(BadgeOn("Tab:Purrlocats"), "1");
  EXPECT_EQ(BadgeOn("Tab:Instrumental"), "1");
  game.Tap("Back");
  PassAnInterstitial();

  // The window chooses the first new song, whose preview comes down and plays.
  OpenTheNewSongs();
  EXPECT_TRUE(IsNew(kNewSong));
  EXPECT_TRUE(IsNew("jingle_bells"));
  EXPECT_EQ(screens::NewSongsPopup::Instance()->SelectedSong()->id, kNewSong);
  EXPECT_TRUE(game.WaitUntil([] { return Previewed() == kNewSong; }, kDownloadSeconds));

  // The song downloads behind the progress window, and then plays.
  server.HoldTheSound();
  ASSERT_TRUE(game.TapWhenShown("Play:sunbeam_nap"));
  ASSERT_TRUE(game.WaitUntil([this] { return game.ShownText("SongName") == "Sunbeam Nap"; },
                             kDownloadSeconds));
  EXPECT_EQ(PopupOpacity(), 0);
  server.LetTheSoundThrough();
  ASSERT_TRUE(game.WaitUntil(IsHome, kDownloadSeconds));
  EXPECT_EQ(SongManager::GetCurrentSong()->id, kNewSong);

  server.Stop();
  game.Restart();
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_EQ(SongManager::GetCurrentSong()->id, kNewSong);
  game.PlayWell();
  ASSERT_TRUE(game.WaitFor(GameState::Playing, 5));
  game.Wait(3);
  EXPECT_GT(notes::SongPlayer::Instance()->GetSongTime(), 1);
}

class FailingNewSongsStory : public NewSongsStory {
 protected:
  FailingNewSongsStory() : NewSongsStory(true) {}
};

TEST_F(FailingNewSongsStory, GiveTheErrorNoticeAndTheEarlierSongStillPlays) {
  const std::string earlier = SongManager::GetCurrentSong()->id;
  OpenTheNewSongs();
  ASSERT_TRUE(game.TapWhenShown("Play:sunbeam_nap"));
  ASSERT_TRUE(game.WaitUntil(
      [this] {
        return game.Says(
            "The song could not be downloaded. Please check your connection and try again.");
      },
      kDownloadSeconds));
  ASSERT_TRUE(game.TapWhenShown("OK"));
  game.Wait(kSettleSeconds);
  EXPECT_EQ(PopupOpacity(), 1);
  EXPECT_EQ(SongManager::GetCurrentSong()->id, earlier);

  ASSERT_TRUE(game.TapWhenShown("Close"));
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 5));
  EXPECT_EQ(SongManager::GetCurrentSong()->id, earlier);
  game.PlayWell();
  ASSERT_TRUE(game.WaitFor(GameState::Playing, 5));
  game.Wait(3);
  EXPECT_GT(notes::SongPlayer::Instance()->GetSongTime(), 1);
}

}  // namespace
}  // namespace purrlo::test
