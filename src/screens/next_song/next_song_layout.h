#pragma once

#include "engine/scene/node.h"
#include "screens/next_song/next_song_screen.h"

namespace purrlo::screens {

// The next-song offer over the whole canvas: a paper dialog with the song's name on a cream strip,
// and Skip and the play button below, which come in one after the other.
NextSongScreen& BuildNextSongScreen(Node& canvas);

}  // namespace purrlo::screens
