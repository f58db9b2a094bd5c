#pragma once

#include "engine/scene/node.h"
#include "screens/songs/song_screen.h"

namespace purrlo::screens {

// The song list, a menu screen on a canvas of its own: the menu frame with the stars in its right
// corner, the category tabs on a paper sheet of song rows, and the Play button at the foot. It
// starts hidden.
SongScreen& BuildSongScreen(Node& root);

}  // namespace purrlo::screens
