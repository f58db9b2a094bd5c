#pragma once

#include "engine/scene/node.h"
#include "screens/songs/song_item_view.h"

namespace purrlo::screens {

// The row of one song, as wide as the list makes it: a cream card with a disc on the left, the
// name above how hard the song is and its record, and on the right the play button, or the watch
// button with the videos counted, or the price.
SongItemView& BuildSongItem(Node& parent);

}  // namespace purrlo::screens
