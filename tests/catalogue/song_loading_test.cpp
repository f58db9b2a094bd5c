/*
 * Loads songs for playing through a fake deck and a fake fetcher: missing files are fetched, the
 * chart is read, then the sound, and a failure brings the previous song back. Both fakes answer
 * before they return, so a load is over when the call comes back. They work on a deck record and a
 * server map owned by the fixture, which the tests fill and inspect. Small words as file contents
 * decide what can be played.
 */
#include <gmock/gmock.h>

#include <map>

#include "catalogue/catalogue_fixture.h"
#include "catalogue/song_deck.h"
#include "catalogue/song_files.h"
#include "core/settings/setting_manager.h"
#include "engine/storage/files.h"

namespace purrlo::test {
namespace {

using catalogue::SongFileKind;
using catalogue::song_files::GetAudioPath;
using catalogue::song_files::GetDataPath;
using testing::ElementsAre;

// Holds what it was given, reads a chart as playable when its file says "notes", and a sound
// when its file says "sound".
struct Deck {
  // The ids of the songs whose chart and sound were last accepted. A refused chart empties the
  // first, while a refused sound leaves the second as it was.
  std::string chart;
  std::string audio;
  // One entry for each attempt to read a chart, failed ones included, so that repeated reads show.
  std::vector<std::string> reads;
};

class FakeDeck : public catalogue::SongDeck {
 public:
  explicit FakeDeck(Deck& deck) : deck_(deck) {}

  bool LoadChart(const core::SongInfo& song, const std::filesystem::path& file, bool) override {
    deck_.reads.push_back(song.id);
    // A file that cannot be read counts as an empty one, and so as not playable.
    const bool isPlayable = Files::Read(file).value_or("") == "notes";
    deck_.chart = isPlayable ? song.id : "";
    return isPlayable;
  }

  void LoadAudio(const core::SongInfo& song, const std::filesystem::path& file, bool,
                 OnDone onDone) override {
    const bool isSound = Files::Read(file).value_or("") == "sound";
    if (isSound) deck_.audio = song.id;
    onDone(isSound);
  }

 private:
  Deck& deck_;
};

// Stores what the server has for a song's files, at once.
class FakeFetcher : public catalogue::SongFetcher {
 public:
  explicit FakeFetcher(std::map<std::string, std::string>& server) : server_(server) {}

  void Fetch(const core::SongInfo& song, SongFileKind kind, OnDone onDone) override {
    const bool isData = kind == SongFileKind::Data;
    const std::string key = song.id + (isData ? ".mid" : ".mp3");
    const auto found = server_.find(key);
    // A file the server lacks is a failed download, and nothing is written.
    if (found == server_.end()) {
      onDone(false);
      return;
    }
    const auto path = isData ? GetDataPath(song.id) : GetAudioPath(song.id);
    // Write gives true on failure, so its result is turned round for onDone.
    onDone(!Files::Write(path, found->second));
  }

 private:
  std::map<std::string, std::string>& server_;
};

class SongLoading : public CatalogueTest {
 protected:
  SongLoading() {
    // The fakes keep references to deck and server. Those members are declared further down but
    // are already built when this body runs.
    catalogue::SongDeck::Use(std::make_unique<FakeDeck>(deck));
    catalogue::SongFetcher::Use(std::make_unique<FakeFetcher>(server));
    core::SettingManager::SetBool(core::SettingName::TutorialPassed, true);
  }

  static core::SongInfo Downloaded(std::string id, int index) {
    core::SongInfo song = Song(std::move(id), index);
    // With both flags off, the chart and the sound have to be downloaded before they can be read.
    song.offlineData = false;
    song.offlineAudio = false;
    return song;
  }

  // The results that onComplete was called with.
  std::vector<bool> LoadForPlay(const std::string& id) {
    // The callback writes to this local by reference, which relies on the fakes answering before
    // the function returns. A list rather than a single bool also shows a callback that came twice
    // or not at all.
    std::vector<bool> results;
    const catalogue::SongRef song = SongManager::GetSongById(id);
    SongManager::SetCurrentSong(song);
    SongManager::LoadSongForPlaying(
        song, [&](bool isLoaded) { results.push_back(isLoaded); }, false, false,
        [this] { ++downloadStarts; });
    return results;
  }

  Deck deck;
  std::map<std::string, std::string> server;
  int downloadStarts = 0;
};

TEST_F(SongLoading, MissingFilesAreDownloadedAndAFailedLoadLeavesTheLoadedSongCurrent) {
  Load({Downloaded("good", 0), Downloaded("silent", 1), Downloaded("absent", 2)});
  server = {{"good.mid", "notes"},
            {"good.mp3", "sound"},
            {"silent.mid", "notes"},
            {"silent.mp3", "noise"}};
  EXPECT_THAT(LoadForPlay("good"), ElementsAre(true));
  EXPECT_EQ(std::tie(deck.chart, deck.audio), std::tuple("good", "good"));
  EXPECT_TRUE(Files::IsFile(GetAudioPath("good")));
  // One download pop-up for both files, and none once they are stored.
  EXPECT_EQ(downloadStarts, 1);
  EXPECT_THAT(LoadForPlay("good"), ElementsAre(true));
  EXPECT_EQ(downloadStarts, 1);

  // The chart of "silent" was read, but its sound is no sound: "good" is back, with its chart.
  EXPECT_THAT(LoadForPlay("silent"), ElementsAre(false));
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "good");
  EXPECT_EQ(std::tie(deck.chart, deck.audio), std::tuple("good", "good"));
  // The sound that could not be played is deleted, so that it can be fetched anew. The chart was
  // good and stays.
  EXPECT_FALSE(Files::IsFile(GetAudioPath("silent")));
  EXPECT_TRUE(Files::IsFile(GetDataPath("silent")));

  // Nothing is on the server for "absent", so this load fails at the download.
  EXPECT_THAT(LoadForPlay("absent"), ElementsAre(false));
  EXPECT_EQ(SongManager::GetCurrentSong()->id, "good");
}

TEST_F(SongLoading, AChartWithoutANoteFailsAndAStoredOneIsFetchedAgain) {
  Load({Downloaded("song", 0)});
  server = {{"song.mid", "notes"}, {"song.mp3", "sound"}};
  // The bad chart is already stored, so the first load reads it instead of fetching. It fails and
  // deletes the file, which makes the second load download the good one.
  ASSERT_FALSE(Files::Write(GetDataPath("song"), "garbage"));
  EXPECT_THAT(LoadForPlay("song"), ElementsAre(false));
  EXPECT_FALSE(Files::IsFile(GetDataPath("song")));
  EXPECT_THAT(LoadForPlay("song"), ElementsAre(true));
  // Two reads for two loads: a failed load does not try again by itself.
  EXPECT_THAT(deck.reads, ElementsAre("song", "song"));
}

TEST_F(SongLoading, AnIdThatLeavesTheSongsFolderIsNeverStoredNorRead) {
  for (const char* id : {"../escape", "a/b", "", "..", "c:\\x"}) {
    // An empty path is the refusal. These ids would climb out of the folder, add a folder level,
    // name no file or start from a drive.
    EXPECT_TRUE(GetDataPath(id).empty()) << id;
    core::SongInfo song = Downloaded(id, 0);
    EXPECT_FALSE(SongManager::IsDataAvailable(song)) << id;
  }
  core::SongInfo packaged = Song("p", 0);
  // The chart path of a packaged song is held to the same rule as an id.
  packaged.fileData = "../../config.json";
  EXPECT_TRUE(catalogue::song_files::ChartFileOf(packaged).empty());
  // A dot inside a name is allowed, so the rule does not turn away ordinary ids.
  EXPECT_FALSE(GetDataPath("fine_id.v2").empty());
}

}  // namespace
}  // namespace purrlo::test
