#pragma once

#include "engine/base/ref.h"
#include "notes/items/eatable_object.h"

namespace purrlo::notes {

template <typename T>
class NotePoolBase;

// A note eaten in one bite. A heavy note is the same, drawn with the food's heavy sprites.
class ShortNote : public EatableObject {
 public:
  struct Parts {
    EatableObject::Parts item;
    bool isHeavy = false;
  };

  explicit ShortNote(Parts parts) : EatableObject(std::move(parts.item)), isHeavy(parts.isHeavy) {}

  void GetNoteSprite(core::CatIndex catIndex) override;
  void OnCollidingWithCat(SpriteView& catMouth) override;
  void TryRelease() override;

  void SetPool(NotePoolBase<ShortNote>& home);
  void OnTakenFromPool();
  bool IsHeavy() const { return isHeavy; }

 protected:
  // Signals the end of the song when the item carries the marker, and leaves play either way.
  void FinishBite();

 private:
  bool isHeavy;
  Ref<NotePoolBase<ShortNote>> pool;
};

}  // namespace purrlo::notes
