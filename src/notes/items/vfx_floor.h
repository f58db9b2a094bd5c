#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/scene_instance.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/draw/sprite.h"

namespace purrlo::notes {

class EatableObject;
class LongNote;

// The floor of the gameplay scene. An item that passes the floor line lies there broken for a
// moment, and is handed on to the miss rule; a long note is handed on only when one of its
// remaining layers reaches the floor's contact point.
class VFXFloor : public core::SceneInstance<VFXFloor> {
 public:
  // Builds a broken item under `parent`, showing `broken` (the star's ignores it). It must remove
  // itself, as a Fade does.
  using EffectTemplate = std::function<Node&(Node& parent, const Sprite& broken)>;

  static constexpr float contactPointY = -3.5f;

  // An item reached the floor: the gameplay's miss rule takes it from here, and calls the item's
  // OnCollidingWithFLoor.
  static inline Event<EatableObject&> OnObjectHitFloor;

  struct Parts {
    EffectTemplate shortAnim;
    EffectTemplate heavyAnim;
    EffectTemplate longAnim;
    EffectTemplate starBroken;
    // Its height is where effects appear and where a long note's layers are tested.
    Node* contactPosition = nullptr;
    // Where the effects are placed: the scene's top.
    Node* effectParent = nullptr;
  };

  explicit VFXFloor(Parts parts);

  void EatableCollisionEnter(EatableObject& eatable);
  void OnLongNoteHitFloor(LongNote& longNote, Vec2 position);
  void ObjectHitFloor(EatableObject& eatable);
  void ReadTheme();
  Node* GetContactPostion() const { return contactPosition; }
  // A contact with the floor ended.
  void OnContactExit(Node& other);

  int RandomRotate() const { return randomRotate; }

 private:
  void OnCreate() override;
  void OnActivate() override;

  float ContactY() const;
  Node& ShowBroken(const EffectTemplate& effect, const Sprite& broken, Vec2 position);

  Parts parts;
  std::vector<int> rotate{0, 180};
  int randomRotate = 0;
  Node* contactPosition;
  std::array<Sprite, 6> brokenSprite;
  float noteScale = 1;
};

}  // namespace purrlo::notes
