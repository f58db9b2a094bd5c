/*
 * Starts the game's shared services and then serves them through static calls. OnCreate compares
 * the running build with the stored one and loads the log threshold, which is read again at each
 * change of the settings. Host lends the single instance to routines, and LoadSceneAsync uses it
 * to run LoadScene.
 */
#include "core/game_system.h"

#include <algorithm>

#include "core/build_info.h"
#include "core/settings/setting_manager.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/storage/preferences.h"
#include "engine/system/device.h"
#include "engine/system/time.h"

namespace purrlo::core {
namespace {

constexpr const char* kCurrentVersionKey = "current_version";
constexpr const char* kLastVersionKey = "last_version";
// A screen as wide as 9:16 or narrower keeps the design's proportions.
constexpr float kDesignAspect = 0.5625f;

struct State {
  LogLevel threshold = GameSystem::kDefaultLogLevel;
  int lastVersion = 0;
  int currentVersion = 0;
};
PerRun<State> state;

bool Admits(LogLevel threshold, LogLevel level) {
  switch (level) {
    // A line of this level is dropped under every threshold, even Verbose.
    case LogLevel::None:
      return false;
    case LogLevel::Debug:
    case LogLevel::Warning:
    case LogLevel::Error:
      return threshold == level || threshold == LogLevel::Verbose;
    case LogLevel::Verbose:
      return threshold == LogLevel::Verbose;
  }
  return true;
}

// Debug and Verbose have no severity of their own and go out as Info.
Severity SeverityOf(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return Severity::Warning;
    case LogLevel::Error:
      return Severity::Error;
    default:
      return Severity::Info;
  }
}

}  // namespace

std::string_view FileNameOf(SceneName scene) {
  switch (scene) {
    case SceneName::Building:
      return "Building";
    case SceneName::AnimationTesting:
      return "Animation Testing";
    default:
      return "Main";
  }
}

void GameSystem::Log(std::string_view message, LogLevel level) {
  if (Admits(state->threshold, level)) engine::Log::Write(SeverityOf(level), message);
}

void GameSystem::LogCheckpoint(std::string_view step) {
  // Goes straight to the engine's log, past the threshold, and reads like
  // "Checkpoint::1.250::GameSystem.Initialize".
  engine::Log::Info("Checkpoint::{:.3f}::{}", Time::Now(Clock::Real), step);
}

bool GameSystem::IsEditor() {
  return Device::Current().isEditor;
}

float GameSystem::RatioScale() {
  const Vec2 screen = Device::Current().screenSize;
  // A screen of 1536 by 2048 gives 0.75 / 0.5625 = 1.33. One of 1080 by 2400 gives 0.45 / 0.5625 =
  // 0.8, which is raised to 1.
  return std::max(1.f, screen.x / screen.y / kDesignAspect);
}

float GameSystem::CanvasScale() {
  const Vec2 screen = Device::Current().screenSize;
  return std::min(kRefWidth / screen.x, kRefHeight / screen.y);
}

int GameSystem::LastVersion() {
  return state->lastVersion;
}

int GameSystem::CurrentVersion() {
  return state->currentVersion;
}

void GameSystem::CheckVersion(int buildVersion) {
  const int stored = Preferences::GetInt(kCurrentVersionKey);
  // With 12 stored and build 15 running, 12 becomes the last version and 15 is stored. The next
  // run of 15 finds them equal, so its last version stays 0. An older build than the stored one
  // changes no preference.
  if (stored < buildVersion) {
    state->lastVersion = stored;
    Preferences::SetInt(kLastVersionKey, stored);
    Preferences::SetInt(kCurrentVersionKey, buildVersion);
    Preferences::Save();
  }
  state->currentVersion = buildVersion;
}

void GameSystem::OnCreate() {
  // An instance that cannot register leaves the versions and the settings alone.
  if (!Register()) return;
  Log(fmt::format("Ratio Scale = {}   Canvas Scale = {}", RatioScale(), CanvasScale()),
      LogLevel::Debug);
  LogCheckpoint("GameSystem.Initialize");
  CheckVersion(BuildInfo::Current().buildNumber);
  // The default has to be in place before LoadSettings reads the setting.
  SettingManager::SetDefault(SettingName::LogLevel, static_cast<int>(kDefaultLogLevel));
  LoadSettings();
}

void GameSystem::OnActivate() {
  Follow(SettingManager::OnSettingsChanged, LoadSettings);
}

void GameSystem::LoadSettings() {
  state->threshold = static_cast<LogLevel>(SettingManager::GetInt(SettingName::LogLevel));
}

RunningRoutine GameSystem::Host(Routine routine) {
  GameSystem* host = Instance();
  return host != nullptr ? host->StartRoutine(std::move(routine)) : RunningRoutine();
}

void GameSystem::LoadSceneAsync(SceneName scene, OnProgress onProgress, OnLoaded onLoaded) {
  Host(LoadScene(scene, std::move(onProgress), std::move(onLoaded)));
}

// The callbacks are taken by value because the routine goes on over many frames after its caller
// has returned.
Routine GameSystem::LoadScene(SceneName scene, OnProgress onProgress, OnLoaded onLoaded) {
  const auto report = [&onProgress](float progress) {
    if (onProgress) onProgress(progress);
  };
  // The new scene is held back while it loads, so that it cannot take over before the bar is full.
  const std::shared_ptr<SceneLoad> load = Scenes::Load(FileNameOf(scene), Activation::Held);
  report(0);

  // A straight rise to 0.9, and then a bar that holds until the time is up.
  const float length = kLoadingSeconds;
  float elapsed = 0;
  while (elapsed < length) {
    // With a length of 2.5 this branch lasts until 2.25 seconds. Halfway there, at 1.125, it
    // reports 0.9 * 0.5 = 0.45.
    if (elapsed <= length - length / 10) {
      report(0.9f * std::clamp(elapsed / (0.9f * length), 0.f, 1.f));
    } else if (load->Progress() > SceneLoad::kReady) {
      report(0.9f + 0.09f * (elapsed / length / 10));
    }
    elapsed += Time::Delta();
    co_await NextFrame();
  }

  if (load->Progress() < 1) co_await NextFrame();
  report(1);
  // Comes after the last report, so that the bar has shown 1 before the scene may change.
  load->AllowActivation();
  co_await NextFrame();
  if (!load->IsDone()) co_await NextFrame();
  if (onLoaded) onLoaded([] {});
}

void GameSystem::ClearData() {
  // Must come first, as it would also wipe the values set below.
  Preferences::DeleteAll();
  Preferences::SetInt("TutorialPassed", 1);
  Preferences::SetInt("Tutorial_Songs", 1);
  Preferences::SetInt("Tutorial_Skins", 1);
  Preferences::SetInt("Survey passed", 1);
  Preferences::SetInt("total_star", 6);
  Preferences::SetInt("currency.Coin", 50000);
  Preferences::SetInt("AdminMode", 1);
  Preferences::SetInt("LogLevel", static_cast<int>(LogLevel::Verbose));
  // Raised last, so that listeners who read the preferences find the new values.
  OnDataCleared.Raise();
}

}  // namespace purrlo::core
