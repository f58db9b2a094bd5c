/*
 * Holds the focus, pause, quit and frame rate settings of the program, and raises an event when
 * focus or pause changes. Quitting is a mere flag, for others to ask after.
 */
#include "engine/system/application.h"

#include <algorithm>
#include <utility>

#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

struct State {
  bool hasFocus = true;
  bool isPaused = false;
  bool isQuitting = false;
  int targetFrameRate = 60;
};
PerRun<State> state;

}  // namespace

bool Application::IsPaused() {
  return state->isPaused;
}

void Application::Quit() {
  state->isQuitting = true;
}

bool Application::IsQuitting() {
  return state->isQuitting;
}

int Application::TargetFrameRate() {
  return state->targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  // At least 1: a request for 0 or -30 gives 1.
  state->targetFrameRate = std::max(framesPerSecond, 1);
}

void Application::SetFocus(bool hasFocus) {
  if (std::exchange(state->hasFocus, hasFocus) != hasFocus) OnFocusChanged.Raise(hasFocus);
}

void Application::SetPaused(bool isPaused) {
  // The new state is in place before the event, so a listener that calls IsPaused sees it already.
  // A repeated value raises nothing.
  if (std::exchange(state->isPaused, isPaused) != isPaused) OnPauseChanged.Raise(isPaused);
}

}  // namespace purrlo::engine
