#pragma once

#include "core/ui/item_base_view.h"
#include "engine/scene/node.h"
#include "screens/songs/song_item_view.h"

namespace purrlo::screens {

// The row of one song, as wide as the list makes it: a cream card with a disc on the left, the
// name above how hard the song is and its record, and on the right the play button, or the watch
// button with the videos counted, or the price.
SongItemView& BuildSongItem(Node& parent);

// The first row of the local category, "ImportSong", a card like a song's: a tap imports a song as
// the home menu does, through the system's picker or the game's own folder browser.
core::ItemBaseView& BuildImportSongRow(Node& parent);

}  // namespace purrlo::screens
