#pragma once

#include "core/popups/loading_popup.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace purrlo::screens {

// The picture that the game opens with. Returns its progress bar, which starts empty.
Image& BuildLoadingScreen(Node& root);

// The room with the two cats, as they wait for a song.
void BuildWaitingRoom(Node& root);

// The same room between two scenes, with a tip and the cats at whatever the scene calls for.
core::LoadingPopup& BuildLoadingPopup(Node& parent);

}  // namespace purrlo::screens
