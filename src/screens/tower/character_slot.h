#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite_view.h"
#include "engine/ui/button.h"
#include "gameplay/cats/character_animation.h"
#include "meta/shop/character_data.h"
#include "screens/tower/building_slot.h"

namespace purrlo::screens {

// A place on a floor where a cat lives. It is available from the start or unlocked in the cat
// panel, and empty or home to one cat, shown alive. A cat is in one place at most: the cat panel
// moves it or swaps it.
class CharacterSlot : public BuildingSlot {
 public:
  // A cat's placing has made this floor complete.
  static inline Event<BuildingFloor&> onCharacterFinishRoom;

  // Cats sit at this share of their size in play.
  static constexpr float kCatScale = 0.6f;

  struct Parts {
    // What the cat sits on, the empty place's picture, and what lies in front of a cat inside.
    SpriteView& seat;
    SpriteView& slotImage;
    SpriteView& seatFront;
    gameplay::CharacterAnimation& character;
    // The round badges over the place: an open one and a locked one.
    Node& iconAdd;
    Node& iconLock;
    // Over the place; it takes the empty picture's size.
    Button& button;
  };

  explicit CharacterSlot(const Parts& parts) : parts_(parts) {}

  void SetSlotData(meta::CharacterSlotData& record);
  void SetStateCharacterSlot(bool isUnlocked);
  // The player chose this cat for the place.
  void SetCharacter(meta::CharacterData& cat);
  void UnsetCharacter();
  void OnCharacterSlotClick();

  meta::CharacterSlotData* Data() const { return data; }
  meta::CharacterData* GetCharacterData() const { return characterData; }
  bool IsUnlocked() const { return _isUnlocked; }
  const std::string& Id() const override { return id; }
  Node& IconAdd() const { return parts_.iconAdd; }
  gameplay::CharacterAnimation& Character() const { return parts_.character; }

 protected:
  void OnStart() override;

 private:
  void UpdateIcons();
  void ShowCurrentCharacter();
  void ShowCharacter(meta::CharacterData& cat);
  static Routine DressWhenLoaded(Ref<CharacterSlot> slot, bool checksFinishedRoom);
  void DressCat();
  void CheckFinishedRoom();

  Parts parts_;
  std::string id;
  meta::CharacterSlotData* data = nullptr;
  meta::CharacterData* characterData = nullptr;
  bool _isUnlocked = false;
};

}  // namespace purrlo::screens
