/*
 * Covers the log filter of GameSystem, its screen scales, its memory of versions and its timed
 * scene loading. The log threshold is a setting that counts once it is applied or after a restart,
 * so the tests store it first and then listen to the log through an Ear. The scales and versions
 * are asked of the class with no GameSystem node in the scene, while logging and loading add one
 * under the root. The loading tests gather every progress report and judge them afterwards.
 */
#include "core/game_system.h"

#include <gmock/gmock.h>

#include <array>
#include <optional>

#include "core/settings/setting_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/system/time.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameSystem;
using core::LogLevel;
using core::SceneName;
using core::SettingManager;
using core::SettingName;
using testing::FloatNear;

GameSystem& AddGameSystem() {
  return Scenes::Root().AddChild("Managers").Add<GameSystem>();
}

// What the log heard while it was listened to.
class Ear {
 public:
  Ear() {
    Log::OnLine.Listen(listening_, [this](Severity severity, std::string_view line) {
      // The line arrives as a view, so its text is copied to be kept beyond the call.
      heard_.emplace_back(severity, line);
    });
  }

  // Gives the severity of the first line with exactly this text. An empty result means that no
  // such line was heard.
  std::optional<Severity> SeverityOf(std::string_view line) const {
    for (const auto& [severity, text] : heard_) {
      if (text == line) return severity;
    }
    return std::nullopt;
  }

 private:
  std::vector<std::pair<Severity, std::string>> heard_;
  // Declared after heard_ and therefore destroyed before it, so the listener is not left with a
  // list that is already gone.
  Scope listening_;
};

TEST(GameSystemLog, EachThresholdBelowVerboseAdmitsItsOwnLevelAloneAndStrangeLevelsAlways) {
  TestEngine engine;
  AddGameSystem();
  // The 7 is none of the named levels and tests what happens to an unknown one. The columns of the
  // table below follow this order.
  static constexpr std::array kLevels = {LogLevel::None,    LogLevel::Debug,
                                         LogLevel::Warning, LogLevel::Error,
                                         LogLevel::Verbose, static_cast<LogLevel>(7)};
  constexpr std::optional<Severity> no;
  constexpr std::optional<Severity> info = Severity::Info;
  struct Row {
    LogLevel threshold;
    std::array<std::optional<Severity>, kLevels.size()> written;
  };
  // Levels are matched and not ranked: a threshold of Warning drops errors too. Verbose lets all
  // the others through except None, which is never written.
  const Row rows[] = {
      {LogLevel::None, {no, no, no, no, no, info}},
      {LogLevel::Debug, {no, info, no, no, no, info}},
      {LogLevel::Warning, {no, no, Severity::Warning, no, no, info}},
      {LogLevel::Error, {no, no, no, Severity::Error, no, info}},
      {LogLevel::Verbose, {no, info, Severity::Warning, Severity::Error, info, info}},
  };

  for (const Row& row : rows) {
    SettingManager::SetInt(SettingName::LogLevel, static_cast<int>(row.threshold));
    SettingManager::ApplySettings();
    // The same texts come back for every threshold, so each row needs a new Ear; an older one
    // would still find the lines of an earlier row.
    const Ear ear;
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
      const std::string line = fmt::format("line {}", i);
      GameSystem::Log(line, kLevels[i]);
      EXPECT_EQ(ear.SeverityOf(line), row.written[i])
          << "level " << i << " under threshold " << static_cast<int>(row.threshold);
    }
  }
}

TEST(GameSystemLog, StartsWithErrorsUnlessAThresholdWasStored) {
  TestEngine engine;
  AddGameSystem();
  EXPECT_EQ(SettingManager::GetIntDefault(SettingName::LogLevel), 3);
  const Ear quiet;
  GameSystem::Log("traced", LogLevel::Debug);
  GameSystem::Log("failed", LogLevel::Error);
  EXPECT_FALSE(quiet.SeverityOf("traced"));
  EXPECT_TRUE(quiet.SeverityOf("failed"));

  SettingManager::SetInt(SettingName::LogLevel, static_cast<int>(LogLevel::Debug));
  // The threshold has to reach storage before the restart, or the second run would begin with the
  // default again.
  SettingManager::SaveAll();
  engine.Restart();
  AddGameSystem();
  const Ear chatty;
  GameSystem::Log("traced", LogLevel::Debug);
  EXPECT_TRUE(chatty.SeverityOf("traced"));
}

TEST(GameSystem, ScalesByTheScreensProportionsAgainstPortraitDesign) {
  struct Row {
    Vec2 screen;
    float ratioScale;
    float canvasScale;
  };
  // The canvas scale is the smaller of 1080 / width and 1920 / height: 1920 / 2400 gives 0.8, and
  // 1080 / 1536 gives 0.703125. The ratio scale divides the screen's proportion by that of the
  // design, 0.75 / 0.5625 making 4 / 3 for the second row. It does not fall below 1, as the tall
  // first screen shows, where the division would give 0.8.
  const Row rows[] = {
      {{1080, 2400}, 1, 0.8f},
      {{1536, 2048}, 4 / 3.f, 0.703125f},
      {{1080, 1920}, 1, 1},
      {{540, 960}, 1, 2},
  };
  for (const Row& row : rows) {
    TestEngine engine({.device = {.screenSize = row.screen}});
    EXPECT_THAT(GameSystem::RatioScale(), FloatNear(row.ratioScale, 1e-5f)) << row.screen.x;
    EXPECT_THAT(GameSystem::CanvasScale(), FloatNear(row.canvasScale, 1e-5f)) << row.screen.x;
  }
}

TEST(GameSystem, RemembersTheVersionBeforeAnUpdateForTheFirstRunAfterItAlone) {
  TestEngine engine;
  const auto run = [&](int build) {
    engine.Restart();
    GameSystem::CheckVersion(build);
    // In this order: the previous version as this run sees it, the two stored numbers, and the
    // version now running.
    return std::array{GameSystem::LastVersion(), Preferences::GetInt("last_version"),
                      Preferences::GetInt("current_version"), GameSystem::CurrentVersion()};
  };
  using Versions = std::array<int, 4>;

  EXPECT_EQ(run(12), (Versions{0, 0, 12, 12})) << "a fresh install";
  // The stored 12 moves to last_version and 13 takes its place. On the next run the builds are
  // equal, so LastVersion is 0 while the stored 12 stays. The downgrade to 11 leaves both stored
  // numbers alone.
  EXPECT_EQ(run(13), (Versions{12, 12, 13, 13})) << "the first run after an update";
  EXPECT_EQ(run(13), (Versions{0, 12, 13, 13})) << "a later run";
  EXPECT_EQ(run(11), (Versions{0, 12, 13, 11})) << "a downgrade";
}

// At eight frames a second, each frame is an eighth exactly.
class SceneLoader : public testing::Test {
 protected:
  struct Report {
    double seconds;
    float progress;
    bool isMainActive;
  };

  SceneLoader() {
    Scenes::Register({.name = "Main", .build = [](Node&) {}});
    AddGameSystem();
    engine.Launch();
  }

  // Gives the latest report made up to that moment, or nothing if there was none yet. The
  // tolerance admits a frame whose summed time lies a hair beyond the mark.
  std::optional<float> ProgressAt(double seconds) const {
    std::optional<float> last;
    for (const Report& report : reports) {
      if (report.seconds <= seconds + Time::kTolerance) last = report.progress;
    }
    return last;
  }

  TestEngine engine{{}, 8};
  std::vector<Report> reports;
};

TEST_F(SceneLoader, RisesStraightToNineTenthsAndActivatesNoEarlierThanItsLength) {
  const double start = Time::Now(Clock::Real);
  std::optional<double> loadedAt;
  GameSystem::LoadSceneAsync(
      SceneName::Main,
      [&](float progress) {
        reports.push_back(
            {Time::Now(Clock::Real) - start, progress, Scenes::Current().Name() == "Main"});
      },
      [&](const std::function<void()>& next) {
        // The time is noted before next runs, so it does not include what next sets going.
        loadedAt = Time::Now(Clock::Real) - start;
        next();
      });
  // The test must stop here on a timeout, because loadedAt is read below.
  ASSERT_TRUE(engine.WaitUntil([&] { return loadedAt.has_value(); }, 4));

  // Reaching 0.9 in 2.25 seconds means 0.4 a second, so half that time gives 0.45. One frame
  // later, at 2.375, the progress must still be short of 1.
  EXPECT_THAT(ProgressAt(1.125), testing::Optional(FloatNear(0.45f, 1e-5f)));
  EXPECT_THAT(ProgressAt(2.25), testing::Optional(FloatNear(0.9f, 1e-5f)));
  EXPECT_THAT(ProgressAt(2.375), testing::Optional(testing::Lt(1)));
  const auto full = std::ranges::find(reports, 1.f, &Report::progress);
  ASSERT_NE(full, reports.end());
  EXPECT_GE(full->seconds, GameSystem::kLoadingSeconds - Time::kTolerance);
  EXPECT_FALSE(full->isMainActive);
  // No report, not even the one of 1, was made with Main already current. The scene changes only
  // after the progress is complete.
  EXPECT_FALSE(std::ranges::any_of(reports, &Report::isMainActive));
  EXPECT_EQ(Scenes::Current().Name(), "Main");
  EXPECT_LT(*loadedAt - full->seconds, 0.3);
}

}  // namespace
}  // namespace purrlo::test
