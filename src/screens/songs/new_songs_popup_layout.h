#pragma once

#include "engine/scene/node.h"
#include "screens/songs/new_songs_popup.h"

namespace purrlo::screens {

// The new songs in a paper window over a dim, as wide as the screen but for a margin, in the rows
// of the song list, with Close at its foot. It starts closed.
NewSongsPopup& BuildNewSongsPopup(Node& popupManagerNode);

}  // namespace purrlo::screens
