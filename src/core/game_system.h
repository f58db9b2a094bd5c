#pragma once

#include <functional>
#include <string_view>

#include "core/single_instance.h"
#include "engine/base/event.h"
#include "engine/scene/routine.h"

namespace purrlo::core {

// Both the level of a line and the threshold of the log.
enum class LogLevel { None, Debug, Warning, Error, Verbose };

enum class SceneName { Loading, Main, Building, AnimationTesting };

// The name under which a scene is registered and loaded; Loading and Main are both "Main" here,
// as the loader never loads the loading scene again.
std::string_view FileNameOf(SceneName scene);

// The first manager: the game's log, the screen's proportions, the update check and the loader
// that moves from scene to scene behind a loading bar. Routines that must outlive the object that
// started them run on it.
class GameSystem : public SingleInstance<GameSystem> {
 public:
  static constexpr float kRefWidth = 1080;
  static constexpr float kRefHeight = 1920;
  // The shortest time that a scene's loading bar is shown.
  static constexpr float kLoadingSeconds = 2.5f;
  // The threshold until a player or developer chooses another: errors, and the lines that the game
  // writes at that level to trace its course.
  static constexpr LogLevel kDefaultLogLevel = LogLevel::Error;

  using OnProgress = std::function<void(float)>;
  using OnLoaded = std::function<void(std::function<void()> next)>;

  // Writes the line when the threshold admits its level. Each threshold below Verbose admits only
  // its own level, and a level outside the list is always written.
  static void Log(std::string_view message, LogLevel level);
  // A milestone of the start-up, always written, with the real seconds since launch.
  static void LogCheckpoint(std::string_view step);
  static bool IsEditor();

  // The screen's width to height beside 9:16, and never below 1.
  static float RatioScale();
  // Design pixels to a screen pixel, as far as the whole design screen fits.
  static float CanvasScale();
  // The build that ran before this one, when this is the first run after an update; else 0.
  static int LastVersion();
  static int CurrentVersion();

  // Loads "Building", "Animation Testing" or otherwise "Main" behind a bar that takes at least
  // kLoadingSeconds. `onLoaded` is handed a step that does nothing, for a pop-up's Hide.
  static void LoadSceneAsync(SceneName scene, OnProgress onProgress, OnLoaded onLoaded);
  // A developer's fresh start: every preference goes, and a player past the introduction with
  // coins and stars is left.
  static void ClearData();
  // After ClearData, for the counters that the floors above keep.
  static inline Event<> OnDataCleared;

  // Runs on the single instance, so that it goes on when whoever started it is hidden. Does
  // nothing before the instance exists.
  static RunningRoutine Host(Routine routine);

  // For tests: what the preferences say of the versions, given the build that is running.
  static void CheckVersion(int buildVersion);

 private:
  void OnCreate() override;
  void OnActivate() override;
  static void LoadSettings();
  static Routine LoadScene(SceneName scene, OnProgress onProgress, OnLoaded onLoaded);
};

}  // namespace purrlo::core
