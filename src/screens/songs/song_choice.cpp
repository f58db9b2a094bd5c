/*
 * Holds one question for each of the two song lists and passes a row's query to the one that the
 * game state points to.
 */
#include "screens/songs/song_choice.h"

#include "core/states/states_manager.h"
#include "engine/base/per_run.h"

namespace purrlo::screens::song_choice {
namespace {

struct State {
  Question songScreen;
  Question newSongs;
};
PerRun<State> state;

std::optional<bool> Ask(const Question& question, std::string_view songId) {
  // Calling an empty std::function throws, so a list that has not registered yet counts as no
  // answer.
  return question ? question(songId) : std::nullopt;
}

}  // namespace

void AnswerForSongScreen(Question question) {
  state->songScreen = std::move(question);
}

void AnswerForNewSongs(Question question) {
  state->newSongs = std::move(question);
}

std::optional<bool> IsChosen(std::string_view songId) {
  const core::StatesManager* states = core::StatesManager::Instance();
  // Without a states manager the new-songs pop-up is asked.
  if (states != nullptr && states->GAMESTATE() == core::GameState::SelectSong) {
    return Ask(state->songScreen, songId);
  }
  return Ask(state->newSongs, songId);
}

}  // namespace purrlo::screens::song_choice
