#pragma once

#include "engine/scene/node.h"
#include "screens/songs/song_screen.h"

namespace purrlo::screens {

// The song list on a canvas of its own over the home canvas: the title bar with the back button
// and the stars, the category tabs on a paper sheet of song rows, and the Play button at the foot.
// It starts hidden.
SongScreen& BuildSongScreen(Node& root);

}  // namespace purrlo::screens
