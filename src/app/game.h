#pragma once

namespace purrlo::app {

// Puts the game into a running engine. It begins with the next frame.
void LaunchGame();

}  // namespace purrlo::app
