/*
 * Drives the preferences through frames, restarts, crashes, damaged files and a full disk, and
 * checks which values survive. Set calls change what is in memory at once. They reach the disk
 * when a frame that called Save ends, on a pause, on losing the focus or on quitting, so the order
 * of Set, Save and Step decides what each test may expect. Results are read from the running game
 * or, through a second store, from a copy of its data folder.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"
#include "engine/system/application.h"
#include "support/full_disk.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// What the next start would find, were the game killed now.
PreferenceValues Stored() {
  // The store opens a copy, so that loading cannot touch the files that the running engine still
  // uses. A log that lies beside the database is copied with it.
  const TempFolder snapshot;
  std::filesystem::copy(DataFolder::Root(), snapshot.Path());
  return PreferenceStore(snapshot.Path()).Load();
}

// Takes the coins in one frame, and hands the item over as late in that frame as can be.
class Purchase : public Component {
  void OnStart() override {
    Preferences::SetInt("coins", 10);
    Preferences::Save();
    GetNode().Destroy();
  }
  // Runs after Save was called but before the frame has ended. The empty store shows that Save
  // itself writes nothing yet, and the hat, though set after the call, must still go into the same
  // save as the price.
  void OnDestroy() override {
    EXPECT_THAT(Stored(), IsEmpty());
    Preferences::SetFlag("hat");
  }
};

TEST(Preferences, EveryKindComesBackExactlyAndOnlyAsItself) {
  // Values that a careless store would change: 2.f could come back as the int 2, and "007" as the
  // number 7. The s suffix keeps the bytes after a \0, which a plain literal would lose on its way
  // into a string.
  const PreferenceValues values = {
      {"int", std::numeric_limits<int>::min()},
      {"whole float", 2.f},
      {"float", 1.55f},
      {"negative zero", -0.f},
      {"infinite", std::numeric_limits<float>::infinity()},
      {"digits", "007"},
      {"", ""},
      {"Mèo'; --\0"s, "猫\0\xff"s},
  };
  TestEngine engine;
  // The loop below sets this key again as an int, so the last kind written has to win. GetString
  // further down then finds no string and gives its fallback.
  Preferences::SetString("int", "replaced by another kind");
  for (const auto& [key, value] : values) Preferences::Set(key, value);
  // Kept out of the table because NaN is not equal to itself, so the comparison in the loop would
  // fail even for a perfect copy.
  Preferences::SetFloat("nan", -std::nanf(""));

  engine.Restart();

  for (const auto& [key, value] : values) {
    EXPECT_THAT(Preferences::Find(key), testing::Pointee(value)) << key;
  }
  EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
  // A getter of another kind gives its fallback and converts nothing: 2.f is not read as 2, nor
  // "007" as 7.
  EXPECT_EQ(Preferences::GetInt("whole float", 9), 9);
  EXPECT_EQ(Preferences::GetInt("digits", 9), 9);
  EXPECT_EQ(Preferences::GetFloat("int", 9), 9);
  EXPECT_EQ(Preferences::GetString("int", "nine"), "nine");
  EXPECT_THAT(engine.LogLines(), Not(Contains(HasSubstr("damaged"))));
}

TEST(Preferences, DeletedKeysStayDeleted) {
  TestEngine engine;
  for (const char* key : {"a", "b", "c"}) Preferences::SetFlag(key);
  // Puts all three keys on the disk first, so that Delete has to remove a stored value and not
  // just a pending one.
  engine.Restart();
  Preferences::Delete("a");
  engine.Restart();
  EXPECT_EQ(Stored(), (PreferenceValues{{"b", 1}, {"c", 1}}));

  // Both calls fall between the same two restarts, so their order must be kept: were the deletion
  // applied last, "c" would be lost too.
  Preferences::DeleteAll();
  Preferences::SetFlag("c");
  engine.Restart();
  EXPECT_EQ(Stored(), (PreferenceValues{{"c", 1}}));
}

TEST(Preferences, ASaveTakesInTheWholeFrameAndNoMore) {
  TestEngine engine;
  Scenes::Root().AddChild("Shop").Add<Purchase>();
  engine.Step();
  // Set after the saving frame with no Save of its own. Ten seconds of further frames must not
  // write it.
  Preferences::SetFlag("never saved");
  engine.Wait(10);

  EXPECT_EQ(Stored(), (PreferenceValues{{"coins", 10}, {"hat", 1}}));
}

TEST(Preferences, TheRestIsSavedOnPauseOnLosingTheFocusAndOnQuit) {
  TestEngine engine;
  const Scope game;
  // The flags are set inside the listeners, so they are stored only if the save comes after the
  // listeners have run.
  Application::OnPauseChanged.Listen(game, [](bool) { Preferences::SetFlag("pause"); });
  Application::OnFocusChanged.Listen(game, [](bool) { Preferences::SetFlag("focus"); });
  Application::OnQuit.Listen(game, [] { Preferences::SetFlag("quit"); });

  Application::SetPaused(true);
  engine.Step();
  EXPECT_TRUE(Stored().contains("pause"));
  engine.SetFocus(false);
  EXPECT_TRUE(Stored().contains("focus"));
  engine.Restart();
  EXPECT_TRUE(Preferences::GetFlag("quit"));
}

TEST(Preferences, AStoreThatHasLostSavesWhichTheGoodCopyHasCountsAsDamaged) {
  TestEngine engine;
  Preferences::SetInt("coins", 100);
  engine.Restart();
  // The database as it was with 100 coins. Put back later, it is a readable file that has merely
  // fallen behind.
  const std::string older = Files::Read(DataFolder::Path("preferences.db")).value();
  Preferences::SetInt("coins", 149);
  engine.SetFocus(false);
  // An empty write-ahead log means that the 149 coins are in the main file. Otherwise the log
  // could bring them back after the swap, and the good copy would not be put to the test.
  EXPECT_EQ(std::filesystem::file_size(DataFolder::Path("preferences.db-wal")), 0u);

  const TempFolder snapshot;
  std::filesystem::copy(DataFolder::Root(), snapshot.Path());
  snapshot.Write("preferences.db", older);

  // The newer 149 must win over the readable 100, and the older file is set aside under another
  // name, not deleted.
  EXPECT_EQ(PreferenceStore(snapshot.Path()).Load(), (PreferenceValues{{"coins", 149}}));
  EXPECT_EQ(Files::Read(snapshot.Path() / "preferences.db.damaged-1"), older);
  EXPECT_THAT(engine.LogLines(), Contains(HasSubstr("lost saves")));
}

TEST(Preferences, AFrameThatAnExceptionCutsShortIsNotStored) {
  const TempFolder data;
  const auto crash = [&] {
    const Engine engine({.dataFolder = data.Path()});
    Preferences::SetInt("coins", 10);
    Preferences::Save();
    // Unwinding destroys the engine before any frame has ended. That must not count as an orderly
    // quit, which would save the coins.
    throw std::runtime_error("the item's picture is missing");
  };
  EXPECT_THROW(crash(), std::runtime_error);
  EXPECT_THAT(PreferenceStore(data.Path()).Load(), IsEmpty());
}

TEST(Preferences, ARestartAfterACrashFindsOnlyWhatFramesSaved) {
  TestEngine engine;
  Preferences::SetInt("coins", 10);
  Preferences::Save();
  engine.Step();
  Preferences::SetInt("coins", 20);
  Preferences::SetFlag("hat");

  engine.RestartAfterCrash();
  EXPECT_EQ(Preferences::GetInt("coins"), 10);
  EXPECT_FALSE(Preferences::Has("hat"));
  // Saving has to work again after the crash, so the same flag is set once more and now goes
  // through an orderly restart.
  Preferences::SetFlag("hat");
  engine.Restart();
  EXPECT_TRUE(Preferences::GetFlag("hat"));
}

TEST(Preferences, AFullDiskIsReportedOnceHarmsNothingAndIsCaughtUpWith) {
  TestEngine engine;
  const Scope game;
  std::vector<std::string> reports;
  Preferences::OnSaveFailed.Listen(game, [&](auto line) { reports.emplace_back(line); });
  Preferences::SetInt("coins", 50);
  engine.Restart();
  {
    // The 50 coins are already stored, so a start without any room must still be able to read
    // them.
    const FullDisk noRoomAtAll;
    engine.Restart();
  }
  ASSERT_EQ(Preferences::GetInt("coins"), 50);

  const std::string hat(100'000, 'h');
  {
    // Room for 50,000 of the hat's 100,000 bytes, so the save gets under way and fails before its
    // end.
    const FullDisk roomForAPart(hat.size() / 2);
    Preferences::SetInt("coins", 10);
    Preferences::SetString("hat", hat);
    Preferences::Save();
    engine.Wait(20);
  }
  // One report for the whole twenty seconds, however often the save is tried, and it names the
  // data folder.
  EXPECT_THAT(reports, ElementsAre(HasSubstr(DataFolder::Root().string())));
  // Coins and hat are stored together or not at all: the price of 40 must not be gone while the
  // hat is missing.
  EXPECT_EQ(Stored(), (PreferenceValues{{"coins", 50}}));

  // Nobody calls Save again. The failed save is made up for within six seconds of there being
  // room.
  engine.Wait(6);
  EXPECT_EQ(Stored(), (PreferenceValues{{"coins", 10}, {"hat", hat}}));
  EXPECT_THAT(engine.LogLines(), Not(Contains(HasSubstr("damaged"))));
}

}  // namespace
}  // namespace purrlo::test
