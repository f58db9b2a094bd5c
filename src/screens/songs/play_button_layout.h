#pragma once

#include "core/controls/button_extended.h"
#include "engine/scene/node.h"
#include "screens/kit/look.h"
#include "screens/songs/play_button.h"

namespace purrlo::screens {

// A kit button with the play icon and, in its place while the song is locked, the video icon: teal
// to play, lilac to watch.
PlayButton& AddPlayButton(Node& parent, core::ButtonID id,
                          Vec2 size = {kit::kButtonWidth, kit::kButtonHeight});

}  // namespace purrlo::screens
