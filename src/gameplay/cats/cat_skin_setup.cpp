/*
 * Dresses one cat from the shop's character records, at the start and at each change for its side.
 * All paths go through UpdateCatSkin, and the first dressing alone never plays the puff.
 */
#include "gameplay/cats/cat_skin_setup.h"

#include "core/game_system.h"
#include "meta/shop/shop_manager.h"

namespace purrlo::gameplay {

using core::GameSystem;
using core::LogLevel;

void CatSkinSetup::OnActivate() {
  Follow(meta::ShopManager::OnCharacterUpdated,
         [this](const meta::CharacterData& character, bool isLeft) {
           UpdateCharacter(character, isLeft);
         });
}

void CatSkinSetup::OnStart() {
  // Asks for the current cat, as no change need be announced for it; with none, the cat stays
  // undressed until a change arrives.
  const meta::CharacterData* current = meta::ShopManager::GetCurrentCharacter(isLeft_);
  if (current == nullptr) {
    GameSystem::Log("Catched Exception the shop has no cat for this side yet", LogLevel::Error);
    return;
  }
  UpdateCatSkin(*current);
}

void CatSkinSetup::OnDeactivate() {
  if (spawnVfx_) spawnVfx_->SetActive(false);
}

void CatSkinSetup::UpdateCatSkin(const meta::CharacterData& character) {
  CharacterAnimation* animation = character_.Get();
  if (animation == nullptr) {
    GameSystem::Log(GetNode().Name() + " has no skeletal animation to dress", LogLevel::Error);
    return;
  }
  GameSystem::Log(GetNode().Name() + " Trying to set skin name = " + character.id,
                  LogLevel::Warning);
  // The feet are coloured only after the skeleton has taken the skin, so a refused character does
  // not recolour them.
  if (!animation->SetSkin(character)) {
    GameSystem::Log("Catched Exception the skeleton has no skin \"" + character.skinName + "\"",
                    LogLevel::Error);
    return;
  }
  if (feetSprite_) feetSprite_->color = character.feetColor;
}

void CatSkinSetup::SetCatSkin(const meta::CharacterData& character, bool skipEffect) {
  UpdateCatSkin(character);
  if (!skipEffect) SpawnVfx();
}

void CatSkinSetup::UpdateCharacter(const meta::CharacterData& character, bool isLeft) {
  if (isLeft != isLeft_) return;
  UpdateCatSkin(character);
  SpawnVfx();
}

void CatSkinSetup::SpawnVfx() {
  if (!spawnVfx_) return;
  spawnVfx_->SetActive(false);
  StartRoutine(ShowNextFrame(spawnVfx_));
}

// Static and given its own Ref, the routine touches no member after the wait; the effect is
// checked again because it may have gone by then.
Routine CatSkinSetup::ShowNextFrame(Ref<Node> effect) {
  co_await NextFrame();
  if (effect) effect->SetActive(true);
}

}  // namespace purrlo::gameplay
