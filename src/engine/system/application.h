#pragma once

#include "engine/base/event.h"

namespace purrlo::engine {

// The running program, as the system around it sees it.
class Application {
 public:
  static inline Event<bool> OnFocusChanged;
  // Paused means out of sight, from where the system may end the program without warning.
  static inline Event<bool> OnPauseChanged;
  // Raised once at shutdown, while the scene is still whole.
  static inline Event<> OnQuit;

  static bool IsPaused();

  // The frame that is running is the last.
  static void Quit();
  static bool IsQuitting();

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // For the platform.
  static void SetFocus(bool hasFocus);
  static void SetPaused(bool isPaused);
};

}  // namespace purrlo::engine
