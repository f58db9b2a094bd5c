// A player in admin mode imports a song of their own, a MIDI file with its MP3 beside it, through
// the system's file picker and through the game's folder browser, and plays it; a pair whose chart
// or sound is broken or missing gives the error notice, and the song before it stays.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue/song_manager.h"
#include "core/popups/popup_manager.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "driver/visible_nodes.h"
#include "engine/base/enum_names.h"
#include "engine/desktop/file_picker.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/text/translations.h"
#include "gameplay/score/scores_manager.h"
#include "notes/song/song_player.h"
#include "services/analytics/track_counter.h"
#include "support/story.h"

namespace purrlo::test {
namespace {

namespace fs = std::filesystem;

using catalogue::SongManager;
using core::GameState;
using core::SettingManager;
using core::SettingName;

// Far enough into the song for the start delay to have passed and the first notes to be eaten.
constexpr double kIntoTheSongSeconds = 8;
constexpr double kLoadSeconds = 10;

fs::path Packaged(const std::string& file) {
  return fs::path(PURRLO_SOURCE_DIR) / "assets" / file;
}

class ImportStory : public testing::Test {
 protected:
  ImportStory() {
    driver::PassTheIntroductions();
    // A song played once brings the song list to the home menu.
    services::TrackCounter::SetCounter(services::SongEvent::song_result, 1);
    EXPECT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
    SettingManager::SetBool(SettingName::AdminMode, true);
    earlierSong = SongManager::GetCurrentSong()->id;
  }

  // The player's own folder, in the storage that the game can browse.
  fs::path Folder() const { return DataFolder::Root() / "Music" / "Cats"; }

  // A sound left empty stays away.
  fs::path PutSong(const std::string& name, const fs::path& chart,
                   const fs::path& sound = Packaged("audio/songs/ode_to_joy.mp3")) const {
    fs::create_directories(Folder());
    fs::path midi = Folder() / (name + ".mid");
    fs::copy_file(chart, midi);
    if (!sound.empty()) fs::copy_file(sound, Folder() / (name + ".mp3"));
    return midi;
  }

  // Neither a chart nor a sound.
  fs::path NotASong() const {
    fs::path text = DataFolder::Root() / "Broken.txt";
    std::ofstream(text) << "not a song at all";
    return text;
  }

  // The import row heads the song list's local category, which admin mode shows.
  void OpenTheImport() {
    ASSERT_TRUE(game.TapWhenShown("Songs"));
    if (game.WaitUntil([this] { return game.IsTappable("CloseButton"); }, 1)) {
      game.Tap("CloseButton");
    }
    ScrollTheTabsToTheirEnd();
    ASSERT_TRUE(game.TapWhenShown("Tab:" + SongManager::CategoryLocal()));
    ASSERT_TRUE(game.TapWhenShown("ImportSong"));
  }

  // The admin's tabs reach past the screen's edge: a finger pushes their row to its end.
  void ScrollTheTabsToTheirEnd() {
    ASSERT_TRUE(game.WaitUntil([this] { return game.IsShown("Tab:Purrlocats"); }, 2));
    const Box row = Scenes::Current().Find("SongScreen")->Find("Scroll")->Rect().OnScreen();
    const float y = row.Center().y;
    game.Drag(driver::FlipVertically({row.max.x - 20, y}),
              driver::FlipVertically({row.min.x + 20, y}), 0.3);
    game.Wait(1);
  }

  // From the storage roots to the song file, a row at a time.
  void BrowseTo(const fs::path& file) {
    ASSERT_TRUE(game.TapWhenShown(DataFolder::Root().string()));
    ASSERT_TRUE(game.TapWhenShown((DataFolder::Root() / "Music").string()));
    ASSERT_TRUE(game.TapWhenShown(Folder().string()));
    ASSERT_TRUE(game.TapWhenShown(file.string()));
  }

  // The imported song is chosen in the list; its Play button closes the list on the way home.
  void PlaysTheImportedSong(const fs::path& midi) {
    ASSERT_TRUE(game.TapWhenShown("Play"));
    ASSERT_TRUE(game.WaitFor(GameState::Home, kLoadSeconds)) << NameOf(game.State());
    ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 1)) << NameOf(game.State());
    const catalogue::SongRef song = SongManager::GetCurrentSong();
    EXPECT_TRUE(song->isLocal);
    EXPECT_EQ(song->fileData, midi.string());
    EXPECT_EQ(song->name, "Purr Song #");

    game.PlayWell();
    ASSERT_TRUE(game.WaitFor(GameState::Playing, 10)) << NameOf(game.State());
    game.Wait(kIntoTheSongSeconds);
    EXPECT_GT(notes::SongPlayer::Instance()->GetSongTime(), 1);
    EXPECT_GT(gameplay::ScoresManager::Instance()->Score(), 0);
  }

  static bool Reads(const std::string& text) {
    const std::vector<driver::VisibleNode> nodes = driver::ListVisibleNodes();
    return std::ranges::any_of(nodes,
                               [&](const driver::VisibleNode& node) { return node.text == text; });
  }

  Story game;
  std::string earlierSong;
};

TEST_F(ImportStory, ASongPickedInTheSystemsPickerPlays) {
  const fs::path midi = PutSong("Purr Song", Packaged("Midi/ode_to_joy.mid"));
  FilePicker::AnswerNextWith({FilePick::Outcome::Picked, midi});
  OpenTheImport();
  PlaysTheImportedSong(midi);
}

TEST_F(ImportStory, ASongFoundInTheGamesBrowserPlays) {
  SettingManager::SetBool(SettingName::NativeFileBrowser, false);
  const fs::path midi = PutSong("Purr Song", Packaged("Midi/ode_to_joy.mid"));
  OpenTheImport();
  BrowseTo(midi);
  PlaysTheImportedSong(midi);
}

// Where the machine has no picker, the game's browser stands in for it; the browser lists no chart
// without its sound, which the system's picker may still be given.
TEST_F(ImportStory, ABrokenPairGivesTheErrorNoticeAndTheSongBeforeItStays) {
  const fs::path chart = Packaged("Midi/ode_to_joy.mid");
  const struct {
    const char* what;
    fs::path midi;
    bool isPicked;
  } pairs[] = {
      {"a chart that is not MIDI", PutSong("Purr Song", NotASong()), false},
      {"a sound that is not MP3", PutSong("Hiss Song", chart, NotASong()), false},
      {"no sound beside it", PutSong("Mew Song", chart, {}), true},
  };
  for (const auto& [what, midi, isPicked] : pairs) {
    SCOPED_TRACE(what);
    const bool isFirst = midi == pairs[0].midi;
    if (isPicked) FilePicker::AnswerNextWith({FilePick::Outcome::Picked, midi});
    if (isFirst) {
      OpenTheImport();
      BrowseTo(midi);
    } else {
      ASSERT_TRUE(game.TapWhenShown("ImportSong"));
      // The browser opens in the folder that it was left in.
      if (!isPicked) {
        ASSERT_TRUE(game.TapWhenShown(midi.string()));
      }
    }
    game.Wait(1);
    ASSERT_EQ(SongManager::GetCurrentlySelectedSong()->fileData, midi.string());
    ASSERT_TRUE(game.TapWhenShown("Play"));
    ASSERT_TRUE(game.WaitUntil(
        [] { return Reads(*Translations::Find("message_download_song_error")); }, kLoadSeconds));
    ASSERT_TRUE(game.TapWhenShown("OK"));
    EXPECT_EQ(SongManager::GetCurrentSong()->id, earlierSong);
    EXPECT_EQ(game.State(), GameState::SelectSong) << NameOf(game.State());
    game.Wait(1);
  }

  // The song list stays open: back home, the earlier song plays.
  ASSERT_TRUE(game.TapWhenShown("Back"));
  if (game.WaitUntil([this] { return game.IsTappable("CloseButton"); }, 1)) {
    game.Tap("CloseButton");
  }
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 5)) << NameOf(game.State());
  EXPECT_EQ(SongManager::GetCurrentSong()->id, earlierSong);
  game.PlayWell();
  EXPECT_TRUE(game.WaitFor(GameState::Playing, 10)) << NameOf(game.State());
}

}  // namespace
}  // namespace purrlo::test
