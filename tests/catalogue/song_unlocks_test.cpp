/*
 * Exercises the rules of SongManager for unlocking, choosing and importing songs, with songs made
 * and loaded by the helpers of the catalogue fixture. The state lies in two places that the tests
 * write directly: Preferences holds unlock counts, high scores and the saved current song, while
 * SettingManager holds the flags for the tutorial and for unlocking everything. A test stores
 * these values before the call that is meant to read them.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "catalogue/catalogue_fixture.h"
#include "catalogue/scores_manager.h"
#include "core/settings/setting_manager.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

namespace purrlo::test {
namespace {

using core::SettingManager;
using core::SettingName;
using testing::ElementsAre;

using SongUnlocks = CatalogueTest;

TEST_F(SongUnlocks, StoredCountsUnlockEachTypeByItsOwnRule) {
  // An Ads song compares the stored count with its price: 2 of 3 is locked, 3 of 3 is unlocked,
  // and a price of 0 is met by a count of 0. A Currency song looks for the count 1 whatever its
  // price, so 2 leaves it locked. A disabled Ads song is hidden at 0 but stays visible once views
  // are stored, as at 2 of 3.
  const struct {
    const char* type;
    int price;
    int stored;
    bool isDisabled;
    bool isUnlocked;
    bool isVisible;
  } rows[] = {
      {"Ads", 3, 2, true, false, true},       {"Ads", 3, 3, true, true, true},
      {"Ads", 0, 0, false, true, true},       {"Ads", 3, 0, true, false, false},
      {"Currency", 50, 1, false, true, true}, {"Currency", 50, 2, false, false, true},
      {"Free", 0, 0, false, false, true},     {"Vip", 0, 0, false, false, true},
  };
  for (const auto& row : rows) {
    core::SongInfo song = Song("s", 0, "A", row.type, row.price);
    song.enabled = !row.isDisabled;
    Preferences::SetInt("songUnlocked.s", row.stored);
    SCOPED_TRACE(testing::Message() << row.type << " " << row.price << " " << row.stored);
    EXPECT_EQ(SongManager::IsSongUnlocked(song), row.isUnlocked);
    EXPECT_EQ(SongManager::IsSongVisible(song), row.isVisible);
    // Free songs are playable without ever counting as unlocked, so the two questions must not be
    // merged.
    EXPECT_EQ(SongManager::IsPlayable(song), row.isUnlocked || song.unlockType == "Free");
  }
  core::SongInfo vip = Song("v", 0, "A", "Vip");
  SettingManager::SetBool(SettingName::UnlockAllSongs, true);
  EXPECT_TRUE(SongManager::IsPlayable(vip));
  // The setting opens the song for play but leaves the judgement of its type alone.
  EXPECT_FALSE(catalogue::IsAvailable(vip));
}

TEST_F(SongUnlocks, UnlockingAnAdsSongKeepsItUnlockedForGood) {
  Load({Song("watched", 0, "A", "Ads", 3), Song("fresh", 1, "A", "Ads", 3),
        Song("bought", 2, "A", "Currency", 40)});
  SongManager::SetUnlockProgress("watched", 5);
  for (const char* id : {"watched", "fresh", "bought"}) {
    SongManager::UnlockSong(*SongManager::GetSongById(id));
    EXPECT_TRUE(SongManager::IsSongUnlocked(*SongManager::GetSongById(id))) << id;
  }
  // The count of 5 already exceeds the price of 3 and must not be lowered. The fresh song is
  // raised from nothing to its price of 3, and the bought one gets 1, the count that marks a
  // Currency song as unlocked.
  EXPECT_EQ(SongManager::GetUnlockProgress("watched"), 5);
  EXPECT_EQ(SongManager::GetUnlockProgress("fresh"), 3);
  EXPECT_EQ(SongManager::GetUnlockProgress("bought"), 1);
  EXPECT_EQ(SongManager::TotalSongUnlocked(), 3);
}

TEST_F(SongUnlocks, TheTutorialSongIsCurrentUntilTheTutorialIsFinished) {
  Preferences::SetString("current_song", "b");
  core::SongInfo tutorial = Song("a_tutorial", 0);
  tutorial.tutorial = true;
  Load({Song("a", 0), Song("b", 1)}, {tutorial});
  // The tutorial wins over the "b" stored above as long as it is unfinished.
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "a_tutorial");
  EXPECT_TRUE(SongManager::IsTutorialSong());

  int finished = 0;
  SongManager::OnTutorialFinished.Listen(ThisRun(), [&] { ++finished; });
  SongManager::FinishTutorial();
  // The second call must do nothing, or listeners would hear the end of the tutorial twice.
  SongManager::FinishTutorial();
  EXPECT_EQ(finished, 1);
  // Finishing moves on to the first listed song, although "b" was stored as the current one before
  // loading.
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "a");
  EXPECT_TRUE(SettingManager::GetBool(SettingName::TutorialPassed));

  // Once past the tutorial, the saved song is current; an unknown one gives the first.
  SongManager::SetCurrentSong(SongManager::GetSongById("b"));
  SongManager::LoadCurrentSong();
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "b");
  Preferences::SetString("current_song", "gone");
  SongManager::LoadCurrentSong();
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "a");
}

TEST_F(SongUnlocks, TheNextSongIsTheFirstNewOrLockedOneElseTheOneAfterTheCurrent) {
  SettingManager::SetBool(SettingName::TutorialPassed, true);
  const auto finish = [](const char* id) {
    // A stored high score is what makes a song count as finished; a song without one is still new.
    Preferences::SetInt(fmt::format("song_highscore_{}", id), 10);
  };
  const auto next = [] {
    const catalogue::SongRef song = SongManager::GetNextSong();
    return song ? song->id : std::string("none");
  };
  Load({Song("a", 0), Song("b", 1), Song("c", 2)});
  finish("a");
  finish("b");
  SongManager::SetCurrentSong(SongManager::GetSongById("b"));
  EXPECT_EQ(next(), "c");

  // This drops the score of "a" as well, so "a" and "c" are both new. The search runs from the top
  // of the list and not from the current "b", so "a" is chosen.
  Preferences::DeleteAll();
  finish("b");
  EXPECT_EQ(next(), "a");

  finish("a");
  finish("c");
  SongManager::SetCurrentSong(SongManager::GetSongById("c"));
  // All three are finished and "c" is the last, so there is nothing after it, and the search does
  // not wrap round to "a".
  EXPECT_EQ(next(), "none");
  SongManager::SetCurrentSong(SongManager::GetSongById("a"));
  SongManager::GetSongById("b")->enabled = false;
  // With every song finished, the one after the current "a" is given, even though it is disabled.
  EXPECT_EQ(next(), "b");
}

TEST_F(SongUnlocks, ImportedFilesAreOneSongEachAndSameNamesDoNotShareAnId) {
  const catalogue::SongRef song = SongManager::AddLocalSong("/music/My Song-1.mid");
  EXPECT_EQ(SongManager::AddLocalSong("/music/My Song-1.mid"), song);
  // The id replaces the space and the hyphen by underscores and adds a suffix, while the name
  // keeps its spelling. The audio is looked for beside the chart, under the same name with the
  // extension mp3.
  EXPECT_EQ(song->id, "My_Song_1_imported");
  EXPECT_EQ(song->name, "My Song-1 #");
  EXPECT_EQ(song->fileAudio, "/music/My Song-1.mp3");
  EXPECT_EQ(song->filePreview, song->fileAudio);
  EXPECT_TRUE(song->isLocal && song->offlineAudio && song->offlineData && song->enabled);

  const catalogue::SongRef other = SongManager::AddLocalSong("/other/My Song-1.mid");
  // The file name alone would give both songs one id, and lookups by id could not tell them apart.
  EXPECT_NE(other->id, song->id);
  EXPECT_EQ(other->fileAudio, "/other/My Song-1.mp3");
  EXPECT_EQ(SongManager::GetLocalSongs().size(), 2u);

  // Replacement counts UTF-16 units: one for the accented letter, one for the space and two for
  // the note make four underscores. Bytes of UTF-8 would make seven. The dot is kept.
  EXPECT_EQ(SongManager::RemoveSpecialCharacters("Café 🎵.v2"), "Caf____.v2");

  // Only an open song screen takes an imported song.
  SongManager::ImportSong("/music/Unheard.mid");
  // Nobody listens to onSongImported yet, so the file is not added and the count stays at 2.
  EXPECT_EQ(SongManager::GetLocalSongs().size(), 2u);
  std::vector<std::string> imported;
  // This listener plays the part of the open song screen.
  SongManager::onSongImported.Listen(
      ThisRun(), [&](const core::SongInfo& taken) { imported.push_back(taken.id); });
  SongManager::ImportSong("/music/Heard.mid");
  EXPECT_THAT(imported, ElementsAre("Heard_imported"));
  EXPECT_EQ(SongManager::GetLocalSongs().size(), 3u);
}

// The browser and the system's picker may reach one file by different folders.
TEST_F(SongUnlocks, AFileReachedByAnotherWayIsTheSameSong) {
  const std::filesystem::path music = DataFolder::Root() / "Music";
  std::filesystem::create_directories(music);
  std::ofstream(music / "Purr.mid") << "chart";
  // The link is a second name for the Music folder, so the paths below differ as text but lead to
  // one file. Folder and file are really created because a link can be followed only on disk.
  std::filesystem::create_directory_symlink(music, DataFolder::Root() / "Linked");

  const catalogue::SongRef song = SongManager::AddLocalSong((music / "Purr.mid").string());
  for (const std::filesystem::path& other : {DataFolder::Root() / "Linked" / "Purr.mid",
                                             DataFolder::Root() / "." / "Music" / "Purr.mid"}) {
    EXPECT_EQ(SongManager::AddLocalSong(other.string())->id, song->id) << other;
  }
  EXPECT_EQ(SongManager::GetLocalSongs().size(), 1u);
}

}  // namespace
}  // namespace purrlo::test
