#pragma once

#include "engine/scene/node.h"
#include "screens/songs/file_browser.h"

namespace purrlo::screens {

// The folder browser, a menu screen on a canvas of its own: the menu frame with the home control
// in its right corner, and a paper card that names the folder and lists its rows. It starts
// hidden.
FileBrowser& BuildFileBrowser(Node& root);

}  // namespace purrlo::screens
