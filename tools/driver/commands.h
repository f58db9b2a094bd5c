#pragma once

#include <iosfwd>

#include "driver/simulation.h"

namespace purrlo::driver {

// Answers each line of `commands` with one line of JSON, until they end or the game quits.
// docs/driver.md lists them.
void Serve(Simulation& game, std::istream& commands, std::ostream& answers);

}  // namespace purrlo::driver
