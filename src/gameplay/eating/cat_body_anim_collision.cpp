/*
 * Trigger enters and exits keep a list of candidate food, and each frame tests that list against
 * the cat's place and its predicted travel. A candidate that passes leaves the list before its
 * animation event is raised, so one entry into the trigger starts at most one animation. The list
 * is kept up to date even while a rewind has the test switched off. Without the cat's movement or
 * awareness nothing is predicted.
 */
#include "gameplay/eating/cat_body_anim_collision.h"

#include <algorithm>

#include "gameplay/eating/cat_eatable_awareness.h"
#include "gameplay/input/cat_movement.h"
#include "notes/items/eatable_object.h"
#include "notes/song/song_player.h"

namespace purrlo::gameplay {

using core::CatIndex;
using notes::EatableObject;

CatBodyAnimCollision::CatBodyAnimCollision(const Parts& parts)
    : trigger(parts.trigger),
      catMovement(parts.catMovement),
      catAwareness(parts.catAwareness),
      autoHitLeftLimit(parts.autoHitLeftLimit),
      autoHitRightLimit(parts.autoHitRightLimit) {}

// For as long as the component lives, so that it also hears the exits that its own node's
// deactivation brings.
void CatBodyAnimCollision::OnCreate() {
  trigger.OnEnter.Listen(*this, [this](Node& other) { OnEnter(other); });
  trigger.OnExit.Listen(*this, [this](Node& other) { OnExit(other); });
}

void CatBodyAnimCollision::OnActivate() {
  Follow(notes::SongPlayer::OnRewindStarted,
         [this](float duration, float position) { DisableCheck(duration, position); });
  Follow(notes::SongPlayer::OnRewindFinish, [this] { EnableCheck(); });
}

void CatBodyAnimCollision::DisableCheck(float /*duration*/, float /*position*/) {
  // Only the test stops: food still joins and leaves the list, so whatever is inside when
  // EnableCheck runs is tested again.
  ispredicting = false;
}

void CatBodyAnimCollision::OnEnter(Node& other) {
  if (!other.HasTag(EatableObject::kTag)) return;
  EatableObject* eatable = other.Get<EatableObject>();
  if (eatable == nullptr || IsOtherCatsNote(*eatable)) return;
  potentialObjects.emplace_back(*eatable);
}

void CatBodyAnimCollision::OnExit(Node& other) {
  if (!other.HasTag(EatableObject::kTag)) return;
  // Entries whose food no longer exists are swept out here too, whichever node has left.
  std::erase_if(potentialObjects, [&other](const Ref<EatableObject>& candidate) {
    return !candidate || &candidate->GetNode() == &other;
  });
}

bool CatBodyAnimCollision::IsOtherCatsNote(const EatableObject& eatable) const {
  // Without its movement the cat counts as the right one and turns away the left cat's notes.
  const bool isLeft = catMovement && catMovement->IsLeft();
  return eatable.CatIndex() == (isLeft ? CatIndex::Right : CatIndex::Left);
}

void CatBodyAnimCollision::OnFrame() {
  if (!ispredicting) return;
  // A candidate that starts the animation leaves the list, and so may a listener's.
  for (const Ref<EatableObject>& candidate : std::vector(potentialObjects)) {
    // An inactive candidate is skipped but stays listed, so it can still pass later if it becomes
    // active before it leaves.
    if (!candidate || !candidate->IsActive() || !WillReach(*candidate)) continue;
    std::erase(potentialObjects, candidate);
    StartAnimation(*candidate);
  }
}

bool CatBodyAnimCollision::WillReach(const EatableObject& eatable) const {
  const CatMovement* movement = catMovement.Get();
  const CatEatableAwareness* awareness = catAwareness.Get();
  if (movement == nullptr || awareness == nullptr) return false;
  const float x = eatable.GetNode().WorldPosition().x;
  // Tested before Usable, so that a cat standing still opens its mouth too; both edges count as
  // inside.
  if (autoHitLeftLimit && autoHitRightLimit && x >= autoHitLeftLimit->WorldPosition().x &&
      x <= autoHitRightLimit->WorldPosition().x) {
    return true;
  }
  if (!awareness->Usable()) return false;
  const float cat = movement->GetPositionX();
  const float predicted = cat + awareness->PredictedX();
  // With the cat at 1 and a predicted step of 1.5, food at 2 lies between 1 and 2.5 and passes,
  // while food at 3, or behind the cat at 0.5, does not.
  if (movement->IsMovingPositive()) return cat < x && x < predicted;
  return cat > x && x > predicted;
}

void CatBodyAnimCollision::StartAnimation(const EatableObject& eatable) {
  if (eatable.NotShowVFX()) return;
  if (eatable.IsLong()) {
    onCatStartEatingLongNoteAnimEvent.Raise(eatable.GetNode().Id());
  } else if (eatable.NoteData() != nullptr) {
    onCatEatingShortNoteAnimEvent.Raise(eatable.NoteData()->index);
  }
}

}  // namespace purrlo::gameplay
