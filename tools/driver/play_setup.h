#pragma once

#include <string_view>

#include "catalogue/song_manager.h"
#include "core/states/game_state.h"

namespace purrlo::driver {

class Simulation;

// The game state; Loading before the state machine is made.
core::GameState CurrentGameState();
// Runs frames until the game is in that state; false when the time runs out first.
bool WaitForState(Simulation& game, core::GameState state, double seconds);

// A player who has passed the introductions, so that the current song is one of the list, and
// whose next daily reward is far off, so that the home screen opens on nothing else. Saved at
// once, so that it holds from the game's start.
void PassTheIntroductions();
// Only the next daily reward far off.
void PutOffTheDailyReward();
// The daily reward opens its next day at the player's next look, as it does for a new player.
void LetTheDailyRewardCome();

// From the screens after a song, by the buttons that a player would tap, to the home screen and
// the wait for the next start; false when it is not there within the time.
bool BackHome(Simulation& game, double seconds = 30);

// A song of the list or of the test songs; null when there is none of that id.
catalogue::SongRef FindSong(std::string_view id);
// Makes the song current and loads it for play, as the song list does, running frames until it is
// loaded. False when it could not be.
bool LoadForPlay(Simulation& game, const catalogue::SongRef& song);

}  // namespace purrlo::driver
