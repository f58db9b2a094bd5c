#pragma once

#include <vector>

#include "core/popups/loading_popup.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace purrlo::screens {

struct LoadingScreenParts {
  // Starts empty.
  Image& progressBar;
  // The title and the bar, which a window over the screen would stand in front of.
  std::vector<Node*> foreground;
};

// The picture that the game opens with.
LoadingScreenParts BuildLoadingScreen(Node& root);

// The room with the two cats, as they wait for a song.
void BuildWaitingRoom(Node& root);

// The same room between two scenes, with a tip and the cats at whatever the scene calls for.
core::LoadingPopup& BuildLoadingPopup(Node& parent);

}  // namespace purrlo::screens
