#pragma once

#include "engine/scene/node.h"
#include "screens/songs/file_browser.h"

namespace purrlo::screens {

// The folder browser on a menu screen's canvas of its own over the room: a title bar with the
// back and home controls below the notch and the banner, and a paper card that names the folder
// and lists its rows. It starts hidden.
FileBrowser& BuildFileBrowser(Node& root);

}  // namespace purrlo::screens
