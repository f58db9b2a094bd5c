/*
 * Checks the records that analytics and attribution leave as lines of JSON in the data folder, the
 * identifier of an install, and the Journal, which appends lines to a file of limited size. Tests
 * write through the providers, restart the engine where something has to outlive a run, and read
 * the files back from disk.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/base/per_run.h"
#include "engine/outside/analytics.h"
#include "engine/outside/attribution.h"
#include "engine/outside/journal.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> LinesOf(const fs::path& file) {
  std::istringstream text(Files::Read(file).value());
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// Tells three outcomes apart: nullopt when no answer came, an empty text when no fault was found,
// and otherwise the fault. The answer has to come in the next frame and not from inside the call.
std::optional<std::string> FaultFoundByCheck(TestEngine& engine) {
  std::optional<std::string> found;
  Analytics::Provider().CheckDependencies(ThisRun(), [&](const auto& fault) { found = fault; });
  EXPECT_EQ(found, std::nullopt);
  engine.Step();
  return found;
}

TEST(LocalReports, RecordsKeepTheirOrderAndTheirTypesAcrossRuns) {
  TestEngine engine;
  // The line break has to be escaped, or the record would fill two lines. The byte 0xFF is not
  // valid UTF-8 and is replaced. 12 stays whole and 2.0 keeps its decimal point, so their types
  // can be told apart later.
  Analytics::Provider().Report("song_end",
                               {{"song", "Two\nlines \xff"}, {"score", 12}, {"pitch", 2.0}});
  engine.Restart();
  Analytics::Provider().SetUserProperty("team", "cats");
  Attribution::Provider().ReportAdRevenue({"net", "broker", 0.25, "USD", {{"z", "1"}, {"a", ""}}});
  // The environment applies from here on, so it appears in "bare" alone.
  Analytics::Provider().SetEnvironment("staging");
  Analytics::Provider().Report("bare", {});

  std::vector<std::string> lines = LinesOf(DataFolder::Path("analytics.jsonl"));
  const std::size_t timeSize = std::string_view(R"(,"time":"2024-01-31T23:59:59Z")").size();
  // The time differs from run to run and is cut out by its fixed length. A line without one makes
  // erase throw, which fails the test.
  for (std::string& line : lines) line.erase(line.find(R"(,"time":"2)"), timeSize);
  EXPECT_THAT(
      lines,
      ElementsAre(
          R"({"event":"song_end","parameters":{"song":"Two\nlines �","score":12,"pitch":2.0}})",
          R"({"property":"team","value":"cats"})",
          R"({"revenue":0.25,"currency":"USD","network":"net","mediator":"broker",)"
          R"("details":{"z":"1","a":""}})",
          R"({"event":"bare","parameters":{},"environment":"staging"})"));
}

TEST(LocalReports, AFileThatCannotBeWrittenFailsTheCheckAndIsLoggedOnce) {
  TestEngine engine;
  const fs::path file = DataFolder::Path("analytics.jsonl");
  // A folder of that name stands in the way, so the file cannot be opened for writing.
  fs::create_directory(file);

  EXPECT_THAT(FaultFoundByCheck(engine), testing::Optional(HasSubstr("analytics.jsonl")));
  Analytics::Provider().Report("lost", {});
  Analytics::Provider().Report("lost too", {});
  // The check and two lost reports together leave a single line in the log.
  EXPECT_THAT(engine.LogLines(), testing::Contains(HasSubstr("analytics.jsonl")).Times(1));

  fs::remove(file);
  // With the obstacle gone the same run recovers, without a restart.
  EXPECT_EQ(FaultFoundByCheck(engine), "");
}

TEST(LocalReports, AnInstallKeepsItsIdentifierUnlessThatIsDamaged) {
  TestEngine engine;
  const std::string first = Attribution::Provider().InstallId();
  engine.Restart();
  EXPECT_EQ(Attribution::Provider().InstallId(), first);

  // Not 32 hexadecimal digits, so the identifier counts as damaged and a new one is made.
  engine.Data().Write("install_id", "???");
  engine.Restart();
  EXPECT_THAT(Attribution::Provider().InstallId(),
              testing::AllOf(testing::MatchesRegex("[0-9a-f]{32}"), testing::Ne(first)));
}

TEST(Journal, StaysWithinItsSizeByDroppingTheOldestLines) {
  const TempFolder folder;
  const fs::path file = folder.Write("log", "torn li");
  Journal journal(file, 20);

  journal.Append("line 1");
  EXPECT_THAT(LinesOf(file), ElementsAre("torn li", "line 1"));

  for (const char* line : {"line 2", "line 3", "longer than the whole file", "line 4"}) {
    journal.Append(line);
  }
  EXPECT_THAT(LinesOf(folder.Path() / "log.old"), ElementsAre("line 2", "line 3"));
  EXPECT_THAT(LinesOf(file), ElementsAre("line 4"));
}

}  // namespace
}  // namespace purrlo::test
