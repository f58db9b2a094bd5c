#pragma once

#include "engine/base/json.h"

namespace purrlo::driver {

// What `state` tells of the song being played and of the player's purse: `song`, `songTime`,
// `pitch`, `score`, `stars`, `lives`, `coins` and `totalStars`.
void ReportPlay(Json& answer);

}  // namespace purrlo::driver
