#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace purrlo::engine {

struct WindowSetup {
  std::string title;
  // With a size of zero, it is as tall as the display allows.
  Vec2 size{0};
  // What the window shows from the moment it opens until the game's first frame is drawn.
  Color firstColor = kBlack;
  // Where to write the moment at which each frame begins, for measuring; empty writes nothing.
  std::string frameLog;
};

// Opens a window, starts an engine for the real device, calls `start`, and runs frames by the wall
// clock until the application quits.
void RunInWindow(const WindowSetup& window, EngineSetup setup, const std::function<void()>& start);

}  // namespace purrlo::engine
