/*
 * Contacts with the mouth become calls on the food, events and cat effects, all gated by one flag
 * that the game state, misses and rewinds switch. A short item raises its event on entry, while a
 * long note is recorded by its node's id and followed through stay and exit. The long note's end
 * is raised either when its top comes near the mouth or when it leaves, and endAnimInvoked keeps
 * the second from repeating the first. InvokeEatLongNoteMessagePerTimestep adds one frame's time
 * per call, so it has to be called once a frame.
 */
#include "gameplay/eating/cat_body_logic_collision.h"

#include "core/states/states_manager.h"
#include "engine/base/log.h"
#include "engine/system/time.h"
#include "gameplay/cats/cat_vfx.h"
#include "gameplay/eating/eaten_note_of.h"
#include "gameplay/input/cat_movement.h"
#include "notes/items/basket_anim_bar.h"
#include "notes/items/eatable_move.h"
#include "notes/items/long_note.h"
#include "notes/song/song_player.h"
#include "notes/spawner/last_note_hit_signifier.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::gameplay {

using core::CatIndex;
using core::GameState;
using notes::EatableObject;

CatBodyLogicCollision::CatBodyLogicCollision(const Parts& parts)
    : mouth(parts.mouth),
      catMovement(parts.catMovement),
      catVFX(parts.catVFX),
      eatPosition(parts.eatPosition) {}

// For as long as the component lives, so that a note that leaves as the cat's node goes inactive
// is still let go of.
void CatBodyLogicCollision::OnCreate() {
  mouth.OnEnter.Listen(*this, [this](Node& other) { OnEnter(other); });
  mouth.OnStay.Listen(*this, [this](Node& other) { OnStay(other); });
  mouth.OnExit.Listen(*this, [this](Node& other) { OnExit(other); });
}

void CatBodyLogicCollision::OnActivate() {
  Follow(notes::SongPlayer::OnRewindStarted,
         [this](float duration, float) { OnRewindStarted(duration); });
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
  // A miss leaves eating off until the state next changes to Playing or a rewind's wait runs out.
  Follow(notes::EatableMove::OnANoteMissed, [this] { DisableEating(); });
}

void CatBodyLogicCollision::OnGameStateChanged(GameState state) {
  isCheckingEating = state == GameState::Playing;
}

// The song player has measured the long note being eaten before it rewinds, and the rewind carries
// the note away from the mouth while eating is off, so that no exit would forget it.
void CatBodyLogicCollision::OnRewindStarted(float duration) {
  isCheckingEating = false;
  ForgetLongNote();
  StartRoutine(EatAgainAfter(*this, duration + kEatingAgainAfterRewindSeconds));
}

// Whatever the state is by then: the state's own rule has had its say before.
Routine CatBodyLogicCollision::EatAgainAfter(Ref<CatBodyLogicCollision> mouth, float seconds) {
  co_await RealSeconds(seconds);
  if (mouth) mouth->isCheckingEating = true;
}

void CatBodyLogicCollision::InvokeEatLongNoteMessagePerTimestep() {
  if (!isEatingLongNote) return;
  timeSinceEatLongNote += Time::Delta();
  const auto* tunables = notes::GameplaySceneTesterSetting::Instance();
  // With a timestep of 0.1 and frames of 0.04, the sum reaches 0.12 on the third frame and raises
  // once; the reset drops the surplus 0.02.
  if (tunables == nullptr || timeSinceEatLongNote <= tunables->LongNoteTimestep()) return;
  DuringCatEatScaleCatBody.Raise();
  timeSinceEatLongNote = 0;
}

bool CatBodyLogicCollision::IsOtherCatsStar(const EatableObject& eatable) const {
  // Only stars are kept to their own cat: other food is eaten by whichever mouth it meets, and so
  // is a star when the movement is gone.
  if (!eatable.IsStar() || !catMovement) return false;
  return eatable.CatIndex() == (catMovement->IsLeft() ? CatIndex::Right : CatIndex::Left);
}

void CatBodyLogicCollision::OnEnter(Node& other) {
  if (!isCheckingEating || !other.HasTag(EatableObject::kTag)) return;
  // Raised before the star is checked, so a star meant for the other cat squashes the body too.
  DuringCatEatScaleCatBody.Raise();
  EatableObject* eatable = other.Get<EatableObject>();
  if (eatable == nullptr || IsOtherCatsStar(*eatable)) return;
  if (eatable->NoteData() != nullptr) OnCatEatANote.Raise(*eatable->NoteData());
  // A long last note gives no signal here, because its first contact only begins the bite.
  if (auto* marker = other.Get<notes::LastNoteHitSignifier>(); marker && !eatable->IsLong()) {
    marker->SignifyHit();
  }
  eatable->OnCollidingWithCat(eatPosition);
  if (!eatable->NotShowVFX() && catVFX) {
    catVFX->OnEatingStarted(EatenNoteOf(*eatable), eatPosition.GetNode().WorldPosition());
  }
  if (other.Get<notes::BasketAnimBar>() != nullptr && catMovement) catMovement->EnableBasket();
  if (!eatable->IsLong()) {
    onCatEatingShortNoteLogicEvent.Raise(*eatable);
    return;
  }
  isEatingLongNote = true;
  longNoteDurationMS =
      eatable->NoteData() != nullptr ? eatable->NoteData()->durationMilliseconds : 0;
  // Marks which long note is being eaten, so that the stay and exit of another one can be told
  // apart from it.
  longNoteID = other.Id();
  timeSinceEatLongNote = 0;
  endAnimInvoked = false;
  onCatEatingLongNoteStart.Raise(*eatable, longNoteID);
}

void CatBodyLogicCollision::OnStay(Node& other) {
  if (!isCheckingEating) return;
  EatableObject* eatable = other.Get<EatableObject>();
  if (eatable == nullptr || !eatable->IsLong()) return;
  if (isTestEndAnim) PredictLongNoteEnd(*eatable);
  eatable->OnStayCollidingWithCat();
}

// Measured from the mouth, which is where a long note ends for the cat: the cat's own place is
// at its feet.
void CatBodyLogicCollision::PredictLongNoteEnd(EatableObject& eatable) {
  if (!isEatingLongNote) return;
  if (eatable.GetNode().Id() != longNoteID) {
    Log::Error("{} long note id mismatched.", GetNode().Name());
    return;
  }
  if (endAnimInvoked) return;
  // The cast relies on OnStay having checked IsLong; with food of another type it would be
  // undefined behaviour.
  const auto& longNote = static_cast<const notes::LongNote&>(eatable);
  const float top = longNote.GetColliderBound().max.y;
  // With the mouth at a height of -3, a top at -1.5 is still 1.5 above it and waits, while a top
  // at -2.1 is 0.9 above it and raises the end.
  if (top - eatPosition.GetNode().WorldPosition().y >= cutOffDistanceInvokeEndLongNoteAnim) return;
  onCatExitCollision.Raise(eatable);
  endAnimInvoked = true;
}

void CatBodyLogicCollision::OnExit(Node& other) {
  // An exit while eating is off is dropped whole, so neither the food's exit hook nor the effects'
  // finish runs for it.
  if (!isCheckingEating || !other.HasTag(EatableObject::kTag)) return;
  EatableObject* eatable = other.Get<EatableObject>();
  if (eatable == nullptr) return;
  eatable->OnExitCollidingWithCat(eatPosition);
  if (catVFX) catVFX->OnEatingFinished(EatenNoteOf(*eatable));
  if (eatable->IsLong() && isTestEndAnim) {
    const bool isRecorded = other.Id() == longNoteID;
    // Leaves longNoteID and endAnimInvoked as they are, so the test below still knows whether this
    // note's end has been raised.
    ForgetLongNote();
    // Reached when the note leaves before its top came near the mouth, as when the cat steps
    // aside; a note whose end was raised already adds nothing.
    if (!endAnimInvoked && isRecorded) {
      onCatExitCollision.Raise(*eatable);
      endAnimInvoked = true;
    }
    return;
  }
  if (eatable->IsLong()) ForgetLongNote();
  onCatExitCollision.Raise(*eatable);
}

void CatBodyLogicCollision::ForgetLongNote() {
  isEatingLongNote = false;
  longNoteDurationMS = 0;
}

}  // namespace purrlo::gameplay
