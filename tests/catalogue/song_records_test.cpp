/*
 * Checks how catalogue JSON becomes song records and how those records are judged. Handwritten
 * texts go through ReadSongData and ReadSongControl to pin what absent, mistyped and oversized
 * values turn into, and which texts are refused as a whole. The last test reads the packaged files
 * through Resources and so sets up a TestEngine first; the others call the readers without one.
 */
#include "catalogue/song_records.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

#include "catalogue/song_files.h"
#include "engine/system/resources.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using catalogue::IsAvailable;
using catalogue::ReadSongControl;
using catalogue::ReadSongData;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(SongRecords, AbsentKeysKeepZeroValuesAndTheCategoryNamesTheirDefaults) {
  const catalogue::JsonSongData data = ReadSongData(R"({"listSongs": [{"id": "a"}]})");
  EXPECT_EQ(data.defaultCategory, "Purrlocats");
  EXPECT_EQ(data.testCategory, "Test");
  EXPECT_EQ(data.localCategory, "Local");
  ASSERT_EQ(data.listSongs.size(), 1u);
  const core::SongInfo& song = data.listSongs[0];
  EXPECT_FALSE(song.enabled);
  EXPECT_EQ(song.unlockType, "");
  // The empty unlock type is enough for this answer; the next test gets the same from a song with
  // nothing but that type set.
  EXPECT_FALSE(IsAvailable(song));
}

TEST(SongRecords, OnlyTheThreeExactUnlockTypesAreAvailable) {
  // The first entry names std::pair because the element type of the list is deduced from it, and
  // the bare braces convert to that type. The lower-case "free" shows that the comparison minds
  // case.
  for (const auto& [type, isAvailable] : {std::pair{"Free", true},
                                          {"Ads", true},
                                          {"Currency", true},
                                          {"Vip", false},
                                          {"", false},
                                          {"free", false}}) {
    core::SongInfo song;
    song.unlockType = type;
    EXPECT_EQ(IsAvailable(song), isAvailable) << type;
  }
}

// Remote texts are written by hand; none of these may crash, and a value of the wrong kind or
// size reads as absent.
TEST(SongRecords, HostileControlTextsReadAsAbsentValuesOrFail) {
  const auto control = ReadSongControl(R"({
      "songs": [{"id": 7, "price": 1e30, "unlockType": null, "enabled": "yes"},
                {"id": "b", "price": 99999999999, "firstDelayTime": -3, "index": 2147483647},
                "not a song", null, [1, 2]],
      "topOrder": "a", "bottomOrder": [1, null, "c"], "newSongs": null, "enabledSongs": {}})");
  ASSERT_TRUE(control);
  // Five entries go in and two come out. The string, the null and the array are dropped, while
  // both objects stay although some of their fields are unusable.
  ASSERT_EQ(control->songs.size(), 2u);
  EXPECT_EQ(control->songs[0].id, "");
  // 1e30 and 99999999999 both exceed 2147483647, the largest 32-bit int, which index below still
  // takes whole.
  EXPECT_EQ(control->songs[0].price, 0);
  EXPECT_FALSE(control->songs[0].enabled);
  EXPECT_EQ(control->songs[1].price, 0);
  // A delay of -3 has no unsigned value, so it reads as 0 instead of wrapping round to a huge one.
  EXPECT_EQ(control->songs[1].firstDelayTime, 0u);
  EXPECT_EQ(control->songs[1].index, 2147483647);
  EXPECT_THAT(control->topOrder, IsEmpty());
  EXPECT_THAT(control->bottomOrder, ElementsAre("c"));
  EXPECT_THAT(control->newSongs, IsEmpty());

  // This text parses but holds no control, so the result is empty and nothing is thrown, unlike
  // the texts below.
  EXPECT_FALSE(ReadSongControl("null"));
  // A reader that recursed without a limit would run out of stack on 100000 nested arrays. 1e400
  // is too large even for a double, so it fails the whole text, while 1e30 above costs one field
  // its value.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text :
       {std::string("{"), std::string("[]"), std::string("3"), deep,
        std::string(R"({"songs": [{"price": 1e400}]})"), R"({"songs": )" + deep + "}"}) {
    // The nested texts are 200000 characters or longer, so the message shows the first 20.
    EXPECT_ANY_THROW(ReadSongControl(text)) << text.substr(0, 20);
  }
}

// The catalogue that ships: every id once, every file there, and the tutorial counting for the
// first song alone.
TEST(SongRecords, ThePackagedCatalogueIsConsistent) {
  TestEngine engine;
  const catalogue::JsonSongData data = ReadSongData(Resources::Read("Json/SongData_Config.json"));
  EXPECT_EQ(data.listSongs.size(), 12u);
  EXPECT_FALSE(data.tutorialSongs.empty());
  // One set serves all three lists, so an id repeated in another list fails as well.
  std::set<std::string> ids;
  for (const auto* list : {&data.tutorialSongs, &data.testSongs, &data.listSongs}) {
    for (const core::SongInfo& song : *list) {
      SCOPED_TRACE(song.id);
      EXPECT_TRUE(ids.insert(song.id).second);
      EXPECT_TRUE(catalogue::song_files::IsSafeId(song.id));
      EXPECT_TRUE(IsAvailable(song));
      EXPECT_TRUE(catalogue::IsDifficultyLevel(song.level));
      EXPECT_TRUE(song.offlineData && song.offlineAudio);
      for (const auto& file :
           {catalogue::song_files::ChartFileOf(song), catalogue::song_files::AudioFileOf(song),
            catalogue::song_files::PreviewFileOf(song)}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
      }
    }
  }
  // A set drops duplicates, so equal sizes mean that no two listed songs share an index.
  std::set<int> indexes;
  for (const core::SongInfo& song : data.listSongs) indexes.insert(song.index);
  EXPECT_EQ(indexes.size(), data.listSongs.size());
  const std::string& tutorialId = data.tutorialSongs.front().id;
  EXPECT_TRUE(data.tutorialSongs.front().tutorial);
  // The tutorial's id contains the id of the song it counts for, as "a_tutorial" contains "a". One
  // listed id may occur in it, and the first song's id must occur at position 0, so the two checks
  // together single out the first song. A listed id that is part of another one could break the
  // count.
  int credited = 0;
  for (const core::SongInfo& song : data.listSongs)
    credited += tutorialId.find(song.id) != std::string::npos;
  EXPECT_EQ(credited, 1);
  EXPECT_EQ(tutorialId.find(data.listSongs.front().id), 0u);

  const auto control = ReadSongControl(Resources::Read("Json/SongControl.json"));
  EXPECT_TRUE(control);
}

}  // namespace
}  // namespace purrlo::test
