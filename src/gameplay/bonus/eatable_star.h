#pragma once

#include "engine/base/event.h"
#include "engine/draw/sprite.h"
#include "notes/items/short_note.h"

namespace purrlo::gameplay {

// One of a song's three stars: a short note that only the cat of its side eats, and which adds a
// star to the song as well as its score. Stars are not pooled: an eaten or released star is
// destroyed, once.
class EatableStar : public notes::ShortNote {
 public:
  // With the star's index among the song's three.
  static inline Event<const core::NoteData&, int> OnCatHitStar;

  EatableStar(notes::ShortNote::Parts parts, Sprite starImage)
      : ShortNote(std::move(parts)), _starImage(std::move(starImage)) {}

  void SetStarIndex(int index) { starIndex = index; }
  int StarIndex() const { return starIndex; }
  bool IsEaten() const { return isEaten; }

  void GetNoteSprite(core::CatIndex catIndex) override;
  void OnCollidingWithCat(SpriteView& catMouth) override;
  void TryRelease() override;
  void Enable() override;
  bool IsStar() const override { return true; }

  // Hides it at once; the flag is kept for the callers.
  void DisappearFade(bool destroyAfterFading);

 private:
  void OnDestroy() override;

  bool isEaten = false;
  Sprite _starImage;
  int starIndex = 0;
};

}  // namespace purrlo::gameplay
