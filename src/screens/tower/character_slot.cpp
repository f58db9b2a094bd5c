/*
 * Runs one place on a floor: its seat, its badges and the cat that lives in it. SetSlotData has to
 * come before OnStart, which uses the id to bring back the stored cat. A cat arrives by that way
 * or through SetCharacter; both show it at once and leave the dressing to DressWhenLoaded, but
 * only SetCharacter stores the choice, plays the cat's sound and checks for a finished room.
 */
#include "screens/tower/character_slot.h"

#include "core/sound/sound_manager.h"
#include "meta/shop/shop_manager.h"
#include "meta/tower/building_manager.h"
#include "screens/tower/building_host.h"
#include "screens/tower/sprite_area.h"

namespace purrlo::screens {
namespace {

using meta::BuildingManager;

}  // namespace

void CharacterSlot::SetSlotData(meta::CharacterSlotData& record) {
  data = &record;
  id = record.id;
  Node& node = GetNode();
  node.SetName(id);
  // For tests and the driver: the place and its badges all open the cat panel.
  parts_.button.GetNode().SetName("Place:" + id);
  parts_.iconAdd.SetName("Place:" + id);
  parts_.iconLock.SetName("Place:" + id);
  node.SetPosition(record.position);
  parts_.character.GetNode().SetActive(false);
  parts_.slotImage.sprite = Sprite(record.previewImage);
  parts_.seat.sprite = Sprite(record.seatSprite);
  // The front of the seat is optional: without a sprite its node is hidden.
  parts_.seatFront.GetNode().SetActive(!record.seatFrontSprite.empty());
  if (!record.seatFrontSprite.empty()) parts_.seatFront.sprite = Sprite(record.seatFrontSprite);
  // Cats face the middle of their floor.
  parts_.character.SetDirection(record.position.x > 0 ? -1.f : 1.f);
  // The record gives both points in the same space, while the badges are placed relative to this
  // node: a place at (300, 100) with its icon at (340, 220) puts them at (40, 120).
  const Vec2 icon = record.iconPosition - record.position;
  parts_.iconAdd.SetPosition(icon);
  parts_.iconLock.SetPosition(icon);
  // Needs the sprite set above, as the button takes its area from it.
  CoverSprite(parts_.button.GetNode(), parts_.slotImage.sprite);
}

void CharacterSlot::OnStart() {
  if (data != nullptr) ShowCurrentCharacter();
}

void CharacterSlot::SetStateCharacterSlot(bool isUnlocked) {
  _isUnlocked = isUnlocked;
  UpdateIcons();
}

// The badges invite to an empty place; a cat at home needs neither.
void CharacterSlot::UpdateIcons() {
  const bool isEmpty = characterData == nullptr;
  parts_.iconAdd.SetActive(isEmpty && _isUnlocked);
  parts_.iconLock.SetActive(isEmpty && !_isUnlocked);
}

void CharacterSlot::ShowCurrentCharacter() {
  const std::string stored = BuildingManager::GetCharacterInSlot(id);
  if (stored.empty()) return;
  meta::CharacterData* cat = meta::ShopManager::GetCharacterData(stored);
  // A stored id that the shop does not know leaves the place empty.
  if (cat == nullptr) return;
  ShowCharacter(*cat);
  StartRoutine(DressWhenLoaded(*this, false));
}

void CharacterSlot::ShowCharacter(meta::CharacterData& cat) {
  // Set before UpdateIcons, which reads it to hide both badges.
  characterData = &cat;
  parts_.slotImage.GetNode().SetActive(false);
  UpdateIcons();
}

void CharacterSlot::SetCharacter(meta::CharacterData& cat) {
  if (!cat.sound.empty()) core::SoundManager::PlayOnlyOneSound(AudioClip::Packaged(cat.sound));
  BuildingManager::SetCharacter(id, cat.id);
  ShowCharacter(cat);
  StartRoutine(DressWhenLoaded(*this, true));
}

void CharacterSlot::UnsetCharacter() {
  characterData = nullptr;
  parts_.slotImage.GetNode().SetActive(true);
  parts_.character.GetNode().SetActive(false);
  UpdateIcons();
  BuildingManager::UnSetCharacter(id);
}

Routine CharacterSlot::DressWhenLoaded(Ref<CharacterSlot> slot, bool checksFinishedRoom) {
  slot->parts_.character.GetNode().SetActive(true);
  while (!slot->parts_.character.IsLoaded()) co_await NextFrame();
  // Wears the cat that the place has now, not the one that started the wait, so a choice changed
  // during loading ends with the later cat.
  slot->DressCat();
  if (!checksFinishedRoom) co_return;
  slot->CheckFinishedRoom();
  InvokeOnBuildingSlotFirstUnlock(*slot);
}

void CharacterSlot::DressCat() {
  if (characterData == nullptr) return;
  gameplay::CharacterAnimation& cat = parts_.character;
  cat.SetSkin(*characterData);
  cat.StopAction();
  cat.IdleStart();
}

void CharacterSlot::CheckFinishedRoom() {
  BuildingHost* host = BuildingHost::Instance();
  // The room checked is this place's own, while the one announced is looked up from the cat. No
  // host, an unfinished room, or a floor without record or view ends this without the event.
  if (host == nullptr || !host->CheckOnFinishRoom(GetFloorData())) return;
  const meta::FloorData* home = BuildingManager::GetFloorData(characterData);
  if (home == nullptr) return;
  if (BuildingFloor* floorView = host->GetFloorViewById(home->id)) {
    onCharacterFinishRoom.Raise(*floorView);
  }
}

void CharacterSlot::OnCharacterSlotClick() {
  if (const BuildingHost* host = BuildingHost::Instance()) host->HideAllHighLight();
  OnClick();
}

}  // namespace purrlo::screens
