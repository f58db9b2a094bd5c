/*
 * Harms the stored preferences between runs of the game and checks what the next run finds. Play()
 * is one whole run: it starts an engine on the same data folder, reads the name, sets a new one
 * and saves it by quitting. A damaged file is set aside under a number, and the last good copy
 * takes its place.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::size_t kPageBytes = 4096;

class DamagedPreferences : public testing::Test, public Surroundings {
 protected:
  // One run of the game. Returns the name that it found, and leaves `newName`.
  std::string Play(std::string_view newName) {
    // Lives until Play() returns, so the files are closed and can be read or replaced between two
    // runs.
    const Engine engine({.dataFolder = Data().Path()});
    std::string found = Preferences::GetString("name");
    Preferences::SetString("name", newName);
    return found;
  }

  std::optional<std::string> Content(std::string_view name) const {
    return Files::Read(Data().Path() / name);
  }
};

TEST_F(DamagedPreferences, AreSetAsideUntouchedAndTheLastGoodCopyTakesOver) {
  // From an empty file to a single changed letter. The last leaves a database that is still well
  // formed, so it takes more than a check of the structure to notice it.
  const std::pair<const char*, std::function<void(std::string&)>> harms[] = {
      {"emptied", [](std::string& file) { file.clear(); }},
      {"cut off", [](std::string& file) { file.resize(kPageBytes + 100); }},
      {"not a database", [](std::string& file) { file.assign(file.size(), 'x'); }},
      {"a page lost",
       [](std::string& file) { file.replace(kPageBytes, kPageBytes, kPageBytes, 0); }},
      {"a column renamed", [](std::string& file) { file[file.find("key TEXT")] = 'x'; }},
      {"a letter changed", [](std::string& file) { file[file.find("Miso")] = 'N'; }},
  };
  // Two runs with different names, so that a copy older than the last run would give itself away
  // as "Tofu".
  Play("Tofu");
  Play("Miso");
  int number = 0;
  for (const auto& [what, harm] : harms) {
    SCOPED_TRACE(what);
    std::string file = Content("preferences.db").value();
    harm(file);
    Data().Write("preferences.db", file);

    // Finds the name in the good copy and stores it again, so the next round starts with a healthy
    // file.
    EXPECT_EQ(Play("Miso"), "Miso");
    // The numbers go up, so earlier damaged files are not overwritten, and each is kept byte for
    // byte as it was harmed.
    EXPECT_EQ(Content(fmt::format("preferences.db.damaged-{}", ++number)), file);
  }
  EXPECT_THAT(LogLines(), Contains(HasSubstr("is damaged")).Times(number));
}

TEST_F(DamagedPreferences, WithNoGoodCopyEitherBothAreKeptAndThePlayerStartsAfresh) {
  Play("Miso");
  Data().Write("preferences.db", "broken");
  Data().Write("preferences.db-wal", "its log");
  Data().Write("preferences.good.db", "broken too");

  EXPECT_EQ(Play("Tofu"), "");
  // The second run shows that the fresh start can be saved and read again.
  EXPECT_EQ(Play("Tofu"), "Tofu");
  EXPECT_EQ(Content("preferences.db.damaged-1"), "broken");
  // The log is set aside along with its database and keeps its suffix, so the two still belong
  // together.
  EXPECT_EQ(Content("preferences.db.damaged-1-wal"), "its log");
  EXPECT_EQ(Content("preferences.good.db.damaged-1"), "broken too");
}

// As when the game is killed between setting the file aside and replacing it.
TEST_F(DamagedPreferences, AMissingFileIsRestoredToo) {
  Play("Miso");
  Files::Remove(Data().Path() / "preferences.db");
  EXPECT_EQ(Play("Miso"), "Miso");
}

TEST_F(DamagedPreferences, DamageThatOnlyASaveRevealsLosesNothing) {
  constexpr std::size_t kWriteVersionOffset = 18;
  Play("Miso");
  std::string file = Content("preferences.db").value();
  // SQLite opens a file with an unknown write version for reading only. The name can therefore
  // still be read, and the damage comes to light at the first attempt to save.
  file[kWriteVersionOffset] = 99;
  Data().Write("preferences.db", file);

  EXPECT_EQ(Play("Tofu"), "Miso");
  // The name set in the run that met the damage has been saved too.
  EXPECT_EQ(Play("Tofu"), "Tofu");
  EXPECT_EQ(Content("preferences.db.damaged-1"), file);
}

}  // namespace
}  // namespace purrlo::test
