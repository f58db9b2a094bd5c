// How a cat's body eats: a bite for each short note, and a gulping loop for as long as a long note
// lasts. Both triggers of a cat report its bites, the look-ahead before the mouth, so each bite is
// recognised when it is reported again.

#include <algorithm>

#include "gameplay/cats/character_animation.h"

namespace purrlo::gameplay {

using core::LogLevel;

void CharacterAnimation::EatShot(int noteIndex) {
  if (std::ranges::find(alreadyEatenNoteIndices_, noteIndex) != alreadyEatenNoteIndices_.end()) {
    return;
  }
  alreadyEatenNoteIndices_.push_back(noteIndex);
  EatShotWithSpeed(kEatShotSpeed);
}

void CharacterAnimation::EatShotWithSpeed(float speed) {
  Run(EatShotRoutine(*this, speed));
}

Routine CharacterAnimation::EatShotRoutine(Ref<CharacterAnimation> view, float speed) {
  const std::string& bite = view->names_.eatShot;
  view->ActiveCharacter().Play(bite, {.speed = speed});
  co_await RealSeconds(view->GetDuration(bite) / speed);
  view->LoopBody(view->names_.idlePlaying);
}

void CharacterAnimation::EatLongStart() {
  Log("EatLongStart", LogLevel::Debug);
  Run(EatLongStartRoutine(*this));
}

Routine CharacterAnimation::EatLongStartRoutine(Ref<CharacterAnimation> view) {
  view->ActiveCharacter().Play(view->names_.eatLongBegin);
  co_await RealSeconds(kEatLongBeginSeconds);
  view->LoopBody(view->names_.eatLongLoop);
}

void CharacterAnimation::EatLongEnd() {
  Log("EatLongEnd", LogLevel::Debug);
  Run(OnceThenIdlePlaying(*this, names_.eatLongEnd));
}

void CharacterAnimation::BeginLongNote(int longNoteId) {
  // Both triggers report the same long note.
  if (longNoteId == longNoteId_) return;
  isEatingLongNote_ = true;
  longNoteId_ = longNoteId;
  EatLongStart();
}

void CharacterAnimation::OnShortNoteEaten(const EatenNote& note) {
  if (!note.notShowVFX) EatShot(note.index);
}

void CharacterAnimation::OnLongNoteStarted(const EatenNote& note, int longNoteId) {
  if (!note.notShowVFX) BeginLongNote(longNoteId);
}

void CharacterAnimation::OnShortNotePredicted(int noteIndex) {
  EatShot(noteIndex);
}

void CharacterAnimation::OnLongNotePredicted(int longNoteId) {
  BeginLongNote(longNoteId);
}

void CharacterAnimation::OnNoteLeftMouth(const EatenNote& note) {
  isEatingLongNote_ = false;
  if (!note.IsLong() || note.objectId != longNoteId_) return;
  EatLongEnd();
  longNoteId_ = kNoLongNote;
}

void CharacterAnimation::ConnectWhileActive(TriggerConnections::Connect connect) {
  connections_.Add(std::move(connect), gameplay ? WhileActive() : Lifetime());
}

}  // namespace purrlo::gameplay
