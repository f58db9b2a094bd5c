#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/physics/triggers.h"
#include "engine/scene/node.h"

namespace purrlo::notes {
class EatableObject;
}

namespace purrlo::gameplay {

class CatMovement;
class CatEatableAwareness;

// The look-ahead around a cat's head. Food of the cat's side that enters it becomes a candidate,
// and each frame a candidate that is right in front of the mouth, or that the moving cat is about
// to reach, starts the eating animation early, so that the mouth is already open when the food
// arrives.
class CatBodyAnimCollision : public Component {
 public:
  struct Parts {
    BoxTrigger& trigger;
    CatMovement& catMovement;
    CatEatableAwareness& catAwareness;
    // The world x band in which a candidate always starts the animation.
    Node& autoHitLeftLimit;
    Node& autoHitRightLimit;
  };

  explicit CatBodyAnimCollision(const Parts& parts);

  // With the note's index: a short note or a star.
  Event<int> onCatEatingShortNoteAnimEvent;
  // With the id of the long note's node.
  Event<int> onCatStartEatingLongNoteAnimEvent;
  // For the animation to hear; nothing tells it yet.
  Event<const notes::EatableObject&> onCatExitCollisionAnimEvent;

  void EnableCheck() { ispredicting = true; }
  // For a rewind of `duration` seconds to `position`.
  void DisableCheck(float duration, float position);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;

  void OnEnter(Node& other);
  void OnExit(Node& other);
  bool IsOtherCatsNote(const notes::EatableObject& eatable) const;
  bool WillReach(const notes::EatableObject& eatable) const;
  void StartAnimation(const notes::EatableObject& eatable);

  BoxTrigger& trigger;
  bool ispredicting = true;
  Ref<CatMovement> catMovement;
  Ref<CatEatableAwareness> catAwareness;
  std::vector<Ref<notes::EatableObject>> potentialObjects;
  Ref<Node> autoHitLeftLimit;
  Ref<Node> autoHitRightLimit;
};

}  // namespace purrlo::gameplay
