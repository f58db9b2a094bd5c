#pragma once

#include "engine/base/ref.h"
#include "gameplay/cats/cat_body.h"

namespace purrlo::gameplay {

// Connects one gameplay cat's body to the cat's two eating triggers, for as long as each part of
// the body is active.
//
// `mouth` eats, and raises onCatEatingShortNoteLogicEvent(note), onCatEatingLongNoteStart(note,
// longNoteId) and onCatExitCollision(note). `lookAhead` sees bites coming, and raises
// onCatEatingShortNoteAnimEvent(noteIndex), onCatStartEatingLongNoteAnimEvent(longNoteId) and
// onCatExitCollisionAnimEvent(note). `describe` turns a note of theirs into an EatenNote.
//
// The eating effects are not connected here: the mouth calls CatVFX itself, with the eat position.
template <typename Mouth, typename LookAhead, typename Describe>
void ConnectToEatingTriggers(const CatBody& body, Mouth& mouth, LookAhead& lookAhead,
                             Describe describe) {
  Ref<Mouth> mouthRef(mouth);
  Ref<LookAhead> lookAheadRef(lookAhead);
  Ref<CharacterAnimation> animation(body.animation);
  Ref<CatFaceAnimation> oldFace(body.oldFace);

  body.animation.ConnectWhileActive([=](Lifetime whileActive) {
    if (!mouthRef || !lookAheadRef) return;
    mouthRef->onCatEatingShortNoteLogicEvent.Listen(
        whileActive, [=](const auto& note) { animation->OnShortNoteEaten(describe(note)); });
    mouthRef->onCatEatingLongNoteStart.Listen(whileActive, [=](const auto& note, int longNoteId) {
      animation->OnLongNoteStarted(describe(note), longNoteId);
    });
    mouthRef->onCatExitCollision.Listen(
        whileActive, [=](const auto& note) { animation->OnNoteLeftMouth(describe(note)); });
    lookAheadRef->onCatEatingShortNoteAnimEvent.Listen(
        whileActive, [=](int noteIndex) { animation->OnShortNotePredicted(noteIndex); });
    lookAheadRef->onCatStartEatingLongNoteAnimEvent.Listen(
        whileActive, [=](int longNoteId) { animation->OnLongNotePredicted(longNoteId); });
    lookAheadRef->onCatExitCollisionAnimEvent.Listen(
        whileActive, [=](const auto& note) { animation->OnNoteLeftMouth(describe(note)); });
  });

  body.oldFace.ConnectWhileActive([=](Lifetime whileActive) {
    if (!mouthRef) return;
    mouthRef->onCatEatingLongNoteStart.Listen(whileActive, [=](const auto& note, int longNoteId) {
      oldFace->OnLongNoteStarted(describe(note), longNoteId);
    });
    mouthRef->onCatExitCollision.Listen(
        whileActive, [=](const auto& note) { oldFace->OnNoteLeftMouth(describe(note)); });
  });
}

}  // namespace purrlo::gameplay
