#include <algorithm>
#include <vector>

#include "core/game_system.h"
#include "core/states/game_state.h"
#include "engine/scene/node.h"
#include "notes/items/eatable_object.h"
#include "notes/spawner/eatable_generator2.h"

// What is in play: the items the spawner keeps track of, their leaving, and the start of each
// play afresh.
namespace purrlo::notes {
namespace {

using core::GameState;
using core::GameSystem;
using core::LogLevel;

}  // namespace

std::vector<EatableObject*> EatableGenerator2::ActiveNotes() const {
  std::vector<EatableObject*> active;
  for (const Ref<EatableObject>& ref : _activeNoteObjects) {
    if (EatableObject* item = Alive(ref)) active.push_back(item);
  }
  return active;
}

EatableObject* EatableGenerator2::EndSongBar() const {
  return Alive(_endSongBarInstance);
}

CoinPatternFace* EatableGenerator2::BonusCoinPattern() const {
  return placedPattern ? Alive(placedPattern->pattern) : nullptr;
}

void EatableGenerator2::OnNoteReleased(const core::NoteData& note) {
  if (!_allValidNotes.empty() && &note == _allValidNotes.back().get()) {
    GameSystem::Log("Last note of the song hit the cat.", kDebugLevel);
    OnSongLastNoteReleased.Raise();
  }
  // By the record itself: the marker's record is a copy, and a pooled item's next life another.
  const auto released = std::find_if(_activeNoteObjects.begin(), _activeNoteObjects.end(),
                                     [&note](const Ref<EatableObject>& ref) {
                                       const EatableObject* item = ref.Get();
                                       return item != nullptr && item->NoteData().get() == &note;
                                     });
  if (released != _activeNoteObjects.end()) _activeNoteObjects.erase(released);
  if (std::erase_if(_activeNoteObjects, [](const Ref<EatableObject>& ref) { return !ref; }) > 0) {
    GameSystem::Log("Manage objects here.", LogLevel::Error);
  }
}

void EatableGenerator2::ClearAllActiveNotes() {
  // Each release tells of itself, which would change the list being walked.
  const std::vector<Ref<EatableObject>> active = std::move(_activeNoteObjects);
  _activeNoteObjects.clear();
  for (const Ref<EatableObject>& ref : active) {
    if (EatableObject* item = Alive(ref)) item->TryRelease();
  }
  if (EatableObject* bar = Alive(_endSongBarInstance)) bar->TryRelease();
  _endSongBarInstance = {};
  DropPattern();
}

void EatableGenerator2::OnGameStateChanged(GameState state) {
  switch (state) {
    case GameState::Home:
    case GameState::Restart:
      ResetGenerator();
      _isInPlayingState = false;
      break;
    case GameState::Playing:
      _isInPlayingState = true;
      break;
    default:
      _isInPlayingState = false;
      break;
  }
}

void EatableGenerator2::ResetGenerator() {
  _eatableCollectionFinishedReset = false;
  GameSystem::Log(GetNode().Name() + " reset", kWarningLevel);
  _nextNoteIndexToSpawn = 0;
  // The container releases every item it holds, the marker with the notes.
  _activeNoteObjects.clear();
  _endSongBarInstance = {};
  DropPattern();
  _bonusCoinGenerated = false;
  starGenerated = false;
  starsInThisLoop = false;
  songLengthUpdated = false;
}

}  // namespace purrlo::notes
