#pragma once

#include <string>

#include "driver/simulation.h"

namespace purrlo::monkey {

// Where the game stands: its state, what can be tapped, and what holds a song or the cats back,
// to tell where a stuck game was stuck.
std::string WhereItIs();

// By the back key and the buttons that lead home, as an impatient player would, or to the
// introduction's song, which leads on only to its end; false when neither comes within a minute.
bool DriveHome(driver::Simulation& game);

// From home, both thumbs on the cats to the song's result and home again, endless mode off.
// Whatever opens on the way, such as an introduction that leads to the song list, is followed or
// closed, and a song of the list played. Empty when it went so; otherwise what went wrong.
std::string FinishASong(driver::Simulation& game);

}  // namespace purrlo::monkey
