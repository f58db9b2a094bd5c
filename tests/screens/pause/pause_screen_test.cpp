/*
 * Checks each way out of the pause window: resuming by button or back key, going home, and a link
 * to another song. The fixture loads a new player's list and brings the game to Paused; each test
 * opens the window, leaves it and checks the state and the current song. Several also check that
 * the window has given up the back key.
 */
#include "screens/pause/pause_screen.h"

#include <gmock/gmock.h>

#include "catalogue/song_manager.h"
#include "core/settings/setting_manager.h"
#include "screens/pause/pause_layout.h"
#include "screens/song_windows_fixture.h"
#include "services/links/deep_link_manager.h"

namespace purrlo::test {
namespace {

using catalogue::SongManager;
using core::SettingManager;
using core::SettingName;

core::SongInfo Song(std::string id, bool isTutorial = false) {
  core::SongInfo song;
  song.id = std::move(id);
  song.name = song.id;
  song.enabled = true;
  song.unlockType = "Free";
  song.tutorial = isTutorial;
  return song;
}

// A new player's song list: the tutorial song first, then two songs.
class PauseWindow : public SongWindows {
 protected:
  PauseWindow() {
    catalogue::JsonSongData data;
    data.tutorialSongs = {Song("first_steps", true)};
    data.listSongs = {Song("milk_and_cookies"), Song("ode_to_joy")};
    // The list is loaded first, since the current song is picked from it. For a new player that is
    // the tutorial song.
    SongManager::LoadCatalogue(data);
    SongManager::LoadCurrentSong();
    Reach({GameState::Paused});
  }

  screens::PauseScreen& pause = screens::BuildPauseScreen(*canvas);
};

TEST_F(PauseWindow, TheResumeButtonAndTheBackKeyBothPlayOn) {
  const struct {
    const char* way;
    std::function<void(TestEngine&)> resume;
  } ways[] = {
      {"button", [](TestEngine& engine) { engine.Tap("Resume"); }},
      {"back key", [](TestEngine& engine) { engine.Press(Key::Escape); }},
  };
  for (const auto& [way, resume] : ways) {
    SCOPED_TRACE(way);
    // The first round ends in Resume, so the second has to return to Paused before the window
    // opens again.
    if (State() == GameState::Resume) {
      ASSERT_TRUE(States().ChangeGameState(GameState::Paused));
    }
    Open(pause);
    EXPECT_EQ(core::BackPressHandler::Top(), &pause);

    resume(engine);
    EXPECT_EQ(State(), GameState::Resume);
    EXPECT_FALSE(IsShown(pause.GetNode()));
    // An entry left behind would send the next back press to a window that is already closed.
    EXPECT_EQ(core::BackPressHandler::Top(), nullptr);
  }
}

TEST_F(PauseWindow, GoingHomeFromTheTutorialSongPassesTheTutorial) {
  // Without this the later check that the song is no longer the tutorial could pass for nothing.
  ASSERT_TRUE(SongManager::IsTutorialSong());
  Open(pause);
  engine.Tap("Home");
  EXPECT_EQ(State(), GameState::Home);
  EXPECT_FALSE(IsShown(pause.GetNode()));
  EXPECT_FALSE(SongManager::IsTutorialSong());
  EXPECT_TRUE(SettingManager::GetBool(SettingName::TutorialPassed));
  // With the tutorial passed, the first song of the ordinary list becomes current.
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "milk_and_cookies");
}

TEST_F(PauseWindow, ALinkedSongBecomesCurrentAndTakesTheGameHome) {
  Open(pause);
  // The second song of the list is linked, because the first is the one that going home would
  // choose anyway.
  services::DeepLinkManager::onDeepLinkSong.Raise(*SongManager::GetSongById("ode_to_joy"));
  EXPECT_EQ(State(), GameState::Home);
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "ode_to_joy");
  EXPECT_FALSE(IsShown(pause.GetNode()));
  EXPECT_EQ(core::BackPressHandler::Top(), nullptr);
}

}  // namespace
}  // namespace purrlo::test
