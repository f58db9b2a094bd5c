/*
 * Writes through Log and reads the record back from both places that hold it: the lines in memory
 * and log.txt in the engine's data folder. Memory is limited, cleared and lost in a restart, while
 * the file goes on growing.
 */
#include "core/lifecycle/log_recorder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::LogRecorder;
using testing::ElementsAre;
using testing::HasSubstr;

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::vector<std::string> KeptTexts() {
  std::vector<std::string> texts;
  for (const core::LoggedLine& line : LogRecorder::Lines()) texts.push_back(line.text);
  return texts;
}

TEST(LogRecorder, WritesEveryLineToTheFileAndKeepsTheLatestForTheViewer) {
  TestEngine engine;
  Log::Info("before the record began");
  LogRecorder::Start();
  LogRecorder::Start();
  Log::Warning("the cats are restless");
  for (std::size_t i = 0; i < LogRecorder::kKeptLines; ++i) Log::Info("line {}", i);

  const std::deque<core::LoggedLine>& lines = LogRecorder::Lines();
  ASSERT_EQ(lines.size(), LogRecorder::kKeptLines);
  EXPECT_EQ(lines.front().text, "line 0");
  EXPECT_EQ(lines.back().text, fmt::format("line {}", LogRecorder::kKeptLines - 1));

  const std::string file = ReadAll(engine.Data().Path() / "log.txt");
  EXPECT_THAT(file, HasSubstr("Purrlo Cats "));
  // The warning is no longer in memory here, so this shows that the file keeps what the deque
  // drops.
  EXPECT_THAT(file, HasSubstr(" warning the cats are restless\n"));
  EXPECT_THAT(file, HasSubstr(" info    line 499\n"));
  EXPECT_THAT(file, testing::Not(HasSubstr("before the record began")));
  // Started twice, it still writes each line once.
  EXPECT_EQ(file.find("line 12\n"), file.rfind("line 12\n"));

  LogRecorder::Clear();
  Log::Error("after the clear");
  EXPECT_THAT(KeptTexts(), ElementsAre("after the clear"));
  EXPECT_EQ(LogRecorder::Lines().front().severity, Severity::Error);
}

TEST(LogRecorder, ANewRunAddsToTheFile) {
  TestEngine engine;
  LogRecorder::Start();
  Log::Info("first run");
  engine.Restart();
  EXPECT_TRUE(LogRecorder::Lines().empty());
  LogRecorder::Start();
  Log::Info("second run");

  const std::string file = ReadAll(engine.Data().Path() / "log.txt");
  // Had the restart wiped the file, the first find would return npos, the largest size, and the
  // comparison would fail.
  EXPECT_LT(file.find("first run"), file.find("second run"));
  EXPECT_THAT(KeptTexts(), testing::Not(testing::Contains("first run")));
}

}  // namespace
}  // namespace purrlo::test
