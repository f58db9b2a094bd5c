#pragma once

#include "engine/scene/node.h"
#include "screens/result/result_screen.h"

namespace purrlo::screens {

// The result over the whole canvas: the ribbon with the outcome, the song's title, its stars, the
// score and the coins on a paper panel, the cats' word below it, the cat being earned, and the
// buttons. It starts hidden.
ResultScreen& BuildResultScreen(Node& canvas);

}  // namespace purrlo::screens
