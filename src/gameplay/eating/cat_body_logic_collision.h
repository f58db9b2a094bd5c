#pragma once

#include "core/records/note_data.h"
#include "core/states/game_state.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite_view.h"
#include "engine/physics/triggers.h"
#include "engine/scene/node.h"

namespace purrlo::notes {
class EatableObject;
}

namespace purrlo::gameplay {

class CatMovement;
class CatVFX;

// A cat's mouth. Food that meets it while eating is on is eaten: the food scores and leaves play
// by its own hooks, the eaten-note event goes out, the end of the song may be signalled, and the
// cat's effects and animation are told. It also follows the long note that the cat is eating, so
// that the long bite's end begins shortly before the note's end passes the mouth, and so that a
// rewind can cover it. Eating is on only while Playing, and off for each rewind.
class CatBodyLogicCollision : public Component {
 public:
  // World units from the top of a long note being eaten to the mouth at which the long bite's end
  // begins.
  static constexpr float cutOffDistanceInvokeEndLongNoteAnim = 1.0f;
  // Real seconds after a rewind's own length before eating is on again.
  static constexpr float kEatingAgainAfterRewindSeconds = 0.1f;

  // Once for every note either cat eats.
  static inline Event<const core::NoteData&> OnCatEatANote;

  struct Parts {
    BoxTrigger& mouth;
    CatMovement& catMovement;
    CatVFX& catVFX;
    // Where eat effects appear; handed to the food as it is eaten.
    SpriteView& eatPosition;
  };

  explicit CatBodyLogicCollision(const Parts& parts);

  // This cat ate something that is not a long note.
  Event<notes::EatableObject&> onCatEatingShortNoteLogicEvent;
  // This cat began a long note, known by its node's id.
  Event<notes::EatableObject&, int> onCatEatingLongNoteStart;
  // Food left the mouth, or the long bite's end is due.
  Event<notes::EatableObject&> onCatExitCollision;
  // At every contact of the mouth with food.
  Event<> DuringCatEatScaleCatBody;

  bool IsCheckingEating() const { return isCheckingEating; }
  // Milliseconds of the long note being eaten; 0 when none is.
  double GetEatingLongNoteDuration() const { return isEatingLongNote ? longNoteDurationMS : 0; }
  bool IsEatingLongNote() const { return isEatingLongNote; }
  // Counts the frame into the long bite, and squashes the body at every step of its score.
  void InvokeEatLongNoteMessagePerTimestep();

  // With it off, the long bite's end waits for the note to leave the mouth.
  bool isTestEndAnim = true;

 private:
  void OnCreate() override;
  void OnActivate() override;

  void OnGameStateChanged(core::GameState state);
  void DisableEating() { isCheckingEating = false; }
  void OnRewindStarted(float duration);
  static Routine EatAgainAfter(Ref<CatBodyLogicCollision> mouth, float seconds);

  void OnEnter(Node& other);
  void OnStay(Node& other);
  void OnExit(Node& other);
  bool IsOtherCatsStar(const notes::EatableObject& eatable) const;
  void PredictLongNoteEnd(notes::EatableObject& eatable);
  void ForgetLongNote();

  BoxTrigger& mouth;
  Ref<CatMovement> catMovement;
  Ref<CatVFX> catVFX;
  SpriteView& eatPosition;
  bool isCheckingEating = true;
  float timeSinceEatLongNote = 0;
  int longNoteID = 0;
  double longNoteDurationMS = 0;
  bool isEatingLongNote = false;
  bool endAnimInvoked = false;
};

}  // namespace purrlo::gameplay
