#pragma once

#include "core/ui/item_base_view.h"
#include "engine/scene/node.h"
#include "screens/songs/song_screen.h"

namespace purrlo::screens {

// The song list on a canvas of its own over the home canvas: the title bar with the back button
// and the stars, the category tabs on a paper sheet of song rows, and the Play button at the foot.
// It starts hidden.
SongScreen& BuildSongScreen(Node& root);

// The first row of the local category, "ImportSong": a tap imports a song as the home menu does,
// through the system's picker or the game's own folder browser.
core::ItemBaseView& BuildImportSongRow(Node& parent);

}  // namespace purrlo::screens
