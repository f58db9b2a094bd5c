/*
 * Checks how the song manager orders and groups its songs and how a song control, a JSON text,
 * changes them. The first tests load a small list, apply a control directly and read back ids,
 * indexes and categories. The fixture further down publishes a control on a remote server instead
 * and applies it to the packaged catalogue. There the result must be the same whether the control
 * or the catalogue is ready first.
 */
#include <gmock/gmock.h>

#include "catalogue/catalogue_fixture.h"
#include "catalogue/song_manager.h"
#include "core/settings/setting_manager.h"
#include "engine/base/json.h"
#include "engine/storage/preferences.h"
#include "services/remote_server.h"
#include "support/config_file.h"

namespace purrlo::test {
namespace {

using core::SettingManager;
using core::SettingName;
using testing::ElementsAre;

using SongCatalogue = CatalogueTest;

TEST_F(SongCatalogue, CategoriesComeInTheOrderOfTheirFirstSongsWithTestAndLocalAfter) {
  // The indexes decide, not the order in the list: "b" has index 0, so category B leads, and "b2"
  // with index 2 follows "b" inside it. Test and Local are listed although no loaded song belongs
  // to them.
  Load({Song("b2", 2, "B"), Song("a", 1, "A"), Song("b", 0, "B")});
  SettingManager::SetBool(SettingName::ShowSongCategories, true);
  EXPECT_THAT(SongManager::GetListSongCategory(), ElementsAre("B", "A", "Test", "Local"));
  EXPECT_THAT(Ids(*SongManager::GetListSongByCategory("B")), ElementsAre("b", "b2"));
  // The setting works on the loaded songs, without another Load.
  SettingManager::SetBool(SettingName::ShowSongCategories, false);
  EXPECT_THAT(SongManager::GetListSongCategory(), ElementsAre("All songs", "Test", "Local"));
  // This compares addresses: "All songs" is the full list itself, not a copy. An unknown category
  // gives null, so a caller must check before it reads the list.
  EXPECT_EQ(SongManager::GetListSongByCategory("All songs"), &SongManager::GetListSongs());
  EXPECT_EQ(SongManager::GetListSongByCategory("C"), nullptr);

  const catalogue::SongRef imported = SongManager::AddLocalSong("/music/Tune.mid");
  EXPECT_EQ(SongManager::GetCategoryBySong(imported->id), "Local");
  SettingManager::SetBool(SettingName::ShowSongCategories, true);
  // An imported song belongs to Local whether categories are shown or not.
  EXPECT_EQ(SongManager::GetCategoryBySong(imported->id), "Local");
}

TEST_F(SongCatalogue, NewSongsJoinTheirCategoryInOrderOrElseTheEndOfTheList) {
  Load({Song("a", 0), Song("b", 5), Song("c", 9)});
  // "n" has index 3 and so lands between "a" at 0 and "b" at 5. "x" names a category that no
  // loaded song has, so it joins the full list but not the list of A. "a" is already known: the
  // entry neither adds it twice nor moves it to 7.
  SongManager::ApplySongControl(R"({"newSongs": [
      {"id": "n", "index": 3, "category": "A", "enabled": true},
      {"id": "x", "index": 1, "category": "Elsewhere", "enabled": true},
      {"id": "a", "index": 7, "category": "A"}]})");
  // Renumbering follows the order the songs were put in.
  EXPECT_THAT(Ids(SongManager::GetListSongs()), ElementsAre("a", "x", "n", "b", "c"));
  EXPECT_THAT(Indexes(SongManager::GetListSongs()), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(Ids(*SongManager::GetListSongByCategory("A")), ElementsAre("a", "n", "b", "c"));
  EXPECT_TRUE(SongManager::GetSongById("n")->isNewSong);
  EXPECT_FALSE(SongManager::GetSongById("a")->isNewSong);
  // "n" and "x" are new, but only "n" counts for category A.
  EXPECT_EQ(SongManager::GetNumberNewSong(), 2);
  EXPECT_EQ(SongManager::GetNumberNotificationByCategory("A"), 1);

  Load({Song("a", 0), Song("b", 5)});
  SongManager::ApplySongControl(R"({"newSongs": [{"id": "x", "index": 1, "category": "Z"}]})");
  // By its index 1 "x" would stand between "a" and "b", but its unknown category sends it to the
  // end.
  EXPECT_THAT(Ids(SongManager::GetListSongs()), ElementsAre("a", "b", "x"));

  // A new song of the test category shows under the test tab too.
  Load({Song("a", 0), Song("b", 5)});
  SongManager::ApplySongControl(R"({"newSongs": [{"id": "t", "index": 1, "category": "Test"}]})");
  EXPECT_THAT(Ids(*SongManager::GetListSongByCategory("Test")), ElementsAre("t"));
  // Unlike the unknown category above, Test lets the index count: 1 falls between 0 and 5.
  EXPECT_THAT(Ids(SongManager::GetListSongs()), ElementsAre("a", "t", "b"));
}

TEST_F(SongCatalogue, OrdersMoveSongsToTheEndsAndTheBottomWins) {
  Load({Song("a", 0), Song("b", 1), Song("c", 2), Song("d", 3)});
  // "zz" is no loaded song and is skipped, and the second "c" changes nothing. "d" stands in both
  // orders and ends at the bottom, while "b", in neither order, stays between the two ends.
  SongManager::ApplySongControl(
      R"({"topOrder": ["c", "zz", "a", "c", "d"], "bottomOrder": ["d"],
          "enabledSongs": ["b"], "disabledSongs": ["b", "c"]})");
  EXPECT_THAT(Ids(SongManager::GetListSongs()), ElementsAre("c", "a", "b", "d"));
  EXPECT_THAT(Indexes(SongManager::GetListSongs()), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(Ids(*SongManager::GetListSongByCategory("A")), ElementsAre("c", "a", "b", "d"));
  // "b" is both enabled and disabled by the control, and disabling wins. A disabled song keeps its
  // place in the list, as "c" does at the top.
  EXPECT_FALSE(SongManager::GetSongById("b")->enabled);
  EXPECT_FALSE(SongManager::GetSongById("c")->enabled);
  EXPECT_TRUE(SongManager::GetSongById("a")->enabled);
}

TEST_F(SongCatalogue, AmendmentsTakeOnlyKnownValuesAndEachGroupAlone) {
  Load({Song("a", 0, "A", "Currency", 50), Song("b", 1, "A", "Currency", 50)});
  // A known level is set first, to show that a refused one leaves it in place.
  SongManager::GetSongById("a")->level = "Easy";
  SongManager::ApplySongControl(R"({"songs": [
      {"id": "a", "unlockType": "Gold", "price": 9, "level": "Brutal", "fileAudio": "",
       "offlineAudio": false, "filePreview": "p.mp3"},
      {"id": "b", "unlockType": "Ads", "level": "Hard", "fileData": "https://x/b.mid"}]})");
  // "Gold" is no known unlock type, so the price of 9 is dropped with it, and "Brutal" leaves the
  // level alone. The empty fileAudio also voids the offlineAudio beside it. The preview is a group
  // of its own and is still taken.
  const core::SongInfo& a = *SongManager::GetSongById("a");
  EXPECT_EQ(std::tie(a.unlockType, a.price, a.level, a.fileAudio, a.offlineAudio, a.filePreview),
            std::tuple("Currency", 50, "Easy", "a.mp3", true, "p.mp3"));
  // The new unlock type came without a price, which gives 0 and not the old 50. The web address
  // for the chart turns offlineData off, though the control does not mention that field.
  const core::SongInfo& b = *SongManager::GetSongById("b");
  EXPECT_EQ(std::tie(b.unlockType, b.price, b.level, b.fileData, b.offlineData),
            std::tuple("Ads", 0, "Hard", "https://x/b.mid", false));
}

TEST_F(SongCatalogue, ABrokenControlChangesNothing) {
  Load({Song("a", 0), Song("b", 1)});
  // The texts fail in different ways: empty, malformed, not an object at the root, nested 5000
  // deep, a number beyond the range of a double, and a new song without an id. The one with 1e400
  // also holds a valid topOrder, so the check on the order below shows that it is refused as a
  // whole: "b" does not move to the front.
  for (const std::string& text : {std::string(), std::string("{not json"), std::string("[1]"),
                                  std::string(5000, '[') + std::string(5000, ']'),
                                  std::string(R"({"topOrder": ["b"], "songs": 1e400})"),
                                  std::string(R"({"newSongs": [{"name": "no id"}]})")}) {
    SongManager::ApplySongControl(text);
  }
  EXPECT_THAT(Ids(SongManager::GetListSongs()), ElementsAre("a", "b"));
  EXPECT_THAT(Indexes(SongManager::GetListSongs()), ElementsAre(0, 1));
}

// The song control a server would publish, and what it makes of the packaged catalogue.
class SongCatalogueStartUp : public testing::Test {
 protected:
  using SongManager = catalogue::SongManager;

  SongCatalogueStartUp() {
    Scenes::Root().AddChild("Managers").Add<core::GameSystem>();
    // The control is only published here. Each run activates it at its own moment, before or after
    // the catalogue starts. It is sent as one string, since dump turns the object into the kind of
    // text that ApplySongControl takes.
    remote.Publish(
        {{"song_control",
          Json{{"newSongs",
                {{{"id", "remote_song"},
                  {"index", 4},
                  {"category", "Purrlocats"},
                  {"unlockType", "Ads"},
                  {"price", 2},
                  {"enabled", true}}}},
               {"topOrder", {"zoomies"}},
               {"disabledSongs", {"ode_to_joy"}},
               {"songs", {{{"id", "can_can"}, {"unlockType", "Currency"}, {"price", 900}}}}}
              .dump()}});
  }

  // Each song as a line: what a player would see of it.
  static std::vector<std::string> Catalogue() {
    // The current song and the number of new songs follow the song lines, so one comparison of two
    // lists covers them all.
    std::vector<std::string> lines;
    for (const catalogue::SongRef& song : SongManager::GetListSongs()) {
      lines.push_back(fmt::format("{} {} {} {} {} {}", song->index, song->id, song->enabled,
                                  song->unlockType, song->price, song->isNewSong));
    }
    lines.push_back("current " + SongManager::GetCurrentSong()->id);
    lines.push_back(fmt::format("new {}", SongManager::GetNumberNewSong()));
    return lines;
  }

  void StartCatalogue() {
    SongManager::Initialize();
    // Initialize may return before the catalogue is ready, so the helper runs the engine until it
    // is, for one second at most.
    ASSERT_TRUE(engine.WaitUntil(SongManager::IsInitialized, 1));
  }

  // The remote server comes first because the engine takes its setup from it.
  RemoteServer remote;
  TestEngine engine{remote.Setup()};
};

TEST_F(SongCatalogueStartUp, TheCatalogueIsTheSameWhicheverComesFirst) {
  core::SettingManager::SetBool(SettingName::TutorialPassed, true);
  RemoteServer::Activate(engine);
  StartCatalogue();
  const std::vector<std::string> remoteFirst = Catalogue();
  EXPECT_EQ(remoteFirst.front(), "0 zoomies true Currency 1200 false");
  // The index shown is the final place in the renumbered list, 6, not the 4 that was published.
  EXPECT_THAT(remoteFirst, testing::Contains("6 remote_song true Ads 2 true"));

  // After the restart the same steps run with the last two swapped: the packaged catalogue is
  // complete before the control arrives and has to be amended in place.
  engine.Restart();
  Scenes::Root().AddChild("Managers").Add<core::GameSystem>();
  core::SettingManager::SetBool(SettingName::TutorialPassed, true);
  StartCatalogue();
  RemoteServer::Activate(engine);
  EXPECT_EQ(Catalogue(), remoteFirst);
}

}  // namespace
}  // namespace purrlo::test
