#pragma once

namespace purrlo::gallery {

// For a page whose screens keep a player's data (the wallet, unlocks, badges, the shop): the
// folder given with --data, or else one of the gallery's own.
void KeepPlayerData();

}  // namespace purrlo::gallery
