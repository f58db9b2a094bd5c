#pragma once

#include "devtools/gameplay_test_manager.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// The note-sync test of the main scene on a canvas of its own: its button "ActivateTestBtn" and,
// while it counts, its figures ("deltaText", "missText", "totalText", "percentageText",
// "totalResyntCount"). Made after the cats' touch panels and before the home canvas, it takes its
// taps over the play and lies under the windows that open over a song.
GameplayTestManager& BuildSyncTest(Node& root);

// The small read-outs that the home canvas shows and hides in the places that it gives them: the
// frame rate, and the song clock.
void BuildFrameRateMonitor(Node& place);
void BuildSongTimeMonitor(Node& place);

}  // namespace purrlo::devtools
