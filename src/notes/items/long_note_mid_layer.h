#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite_view.h"
#include "engine/scene/node.h"

namespace purrlo::notes {

class LongNoteMidLayer;
template <typename T>
class NotePoolBase;

// The role of a piece of a long note's body.
enum class LayerMode { Layers, OneTail, None };

// One piece of a long note's body, a stacked layer or a stretched tail: whether it is shown,
// whether it counts for contact, and its way back to the pool that made it.
class LongNoteMidLayer : public Component {
 public:
  struct Parts {
    // None for a line tail, which draws itself.
    SpriteView* spriteRenderer = nullptr;
  };

  explicit LongNoteMidLayer(Parts parts)
      : spriteRenderer(parts.spriteRenderer), useSpriteRenderer(parts.spriteRenderer != nullptr) {}

  void UpdateUI();
  void OnHitCatOneTailLayerMaskSprite();
  // Drawn whole again, below the cats' line too, as before a cat bit into it.
  void ShowUnmasked();
  void TryRelease();
  void OnTakenFromPool();
  void OnReleaseToPool();
  void SetPool(NotePoolBase<LongNoteMidLayer>& home);

  bool IsUITexture() const { return isUITexture; }
  void SetIsUITexture(bool isShown);
  bool IsLogic() const { return isLogic; }
  void SetIsLogic(bool counts) { isLogic = counts; }
  LayerMode Layer() const { return layer; }
  // The long note's tail: masked below the cats' line once `noteCatHit`, the note's, is raised.
  void SetOneTail(Event<>& noteCatHit);
  SpriteView* SpriteRenderer() const { return spriteRenderer; }

 private:
  void SetLayer(LayerMode mode);

  bool isUITexture = true;
  bool isLogic = true;
  LayerMode layer = LayerMode::Layers;
  SpriteView* spriteRenderer;
  bool useSpriteRenderer;
  Ref<NotePoolBase<LongNoteMidLayer>> pool;
  // Renewed when the piece goes back to its pool, which ends its subscription to a note.
  Scope role_;
};

}  // namespace purrlo::notes
