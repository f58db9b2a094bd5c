#pragma once

#include "engine/base/ref.h"
#include "engine/draw/sprite_view.h"
#include "engine/scene/node.h"
#include "gameplay/cats/character_animation.h"
#include "meta/shop/character_data.h"

namespace purrlo::gameplay {

// Puts the chosen character on one gameplay cat: its family's skeleton and its skin, and the colour
// of a feet sprite where there is one, with a puff of smoke when the cat changes. It starts in the
// character that the shop remembers for its side, and follows the shop's changes for that side.
class CatSkinSetup : public Component {
 public:
  // The rigs draw their own feet, so a cat has a feet sprite only to stand on something else.
  CatSkinSetup(CharacterAnimation& character, Node& spawnVfx, SpriteView* feetSprite, bool isLeft)
      : character_(character), spawnVfx_(spawnVfx), feetSprite_(feetSprite), isLeft_(isLeft) {}

  CharacterAnimation* CharacterAnim() const { return character_.Get(); }
  bool IsLeft() const { return isLeft_; }

  // Failures are logged, and the cat keeps what it wore.
  void UpdateCatSkin(const meta::CharacterData& character);
  // `skipEffect` when the shop puts back the saved cat over one only tried on.
  void SetCatSkin(const meta::CharacterData& character, bool skipEffect);
  // For the shop's change of a side's cat: only this cat's side counts.
  void UpdateCharacter(const meta::CharacterData& character, bool isLeft);
  // Plays the smoke from its start: hidden now, shown in the next frame.
  void SpawnVfx();

 private:
  void OnActivate() override;
  void OnStart() override;
  void OnDeactivate() override;

  static Routine ShowNextFrame(Ref<Node> effect);

  Ref<CharacterAnimation> character_;
  Ref<Node> spawnVfx_;
  Ref<SpriteView> feetSprite_;
  bool isLeft_;
};

}  // namespace purrlo::gameplay
