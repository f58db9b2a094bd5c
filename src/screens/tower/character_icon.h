#pragma once

#include <functional>
#include <string>

#include "core/controls/button_extended.h"
#include "core/ui/color_state.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/shop/character_data.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

// One cat in the cat panel: its picture and name, and either the button that chooses it for the
// place or the one that buys it, by coins or videos. A badge tells the floor where it lives now.
class CharacterIcon : public Component {
 public:
  using OnSelect = std::function<void(meta::CharacterData&)>;

  struct Parts {
    Image& preview;
    services::LocalizedText& title;
    // The cat is the one that the panel marks.
    Node& selectedObject;
    // Over the picture while the cat is not owned.
    Node& lockedCover;
    core::ButtonExtended& button;
    // The whole cell, which chooses an owned cat too.
    core::ButtonExtended& buttonFrame;
    core::ButtonExtended& buttonUnlock;
    Image& buttonIcon;
    services::LocalizedText& buttonLabel;
    // The unlock button's face: lilac for videos, sun for the rest, as in the shop.
    core::ColorState& unlockFace;
    Sprite spriteCoin;
    Sprite spriteVideo;
    Sprite spriteCalendar;
    Node& floorBadge;
    Label& floorNumber;
  };

  explicit CharacterIcon(const Parts& parts) : parts_(parts) {}

  void SetData(meta::CharacterData& cat);
  // 0 or less hides the badge.
  void SetFloorNumber(int floor);
  // The panel's choice for the place on `floorId`, empty when the cat has left every place.
  void SetFloorNumber(const meta::CharacterData* selected, const std::string& floorId);
  void UpdateUnlockState(bool owned);
  void UpdateSelected(const meta::CharacterData* selected);
  void UpdateProgression();
  // The select button, and the select step of the tower's introduction.
  void OnClick();
  void OnUnlockClick();
  void UnlockItem();

  meta::CharacterData* Data() const { return data; }
  bool IsSelected() const { return isSelected; }
  bool IsFloorBadgeShown() const { return parts_.floorBadge.IsActiveSelf(); }
  const std::string& FloorBadgeText() const { return parts_.floorNumber.Text(); }
  // Where the introduction points: the unlock button, in the place of the select button.
  Node& UnlockButton() const { return parts_.buttonUnlock.GetNode(); }

  OnSelect onSelect;

 private:
  bool IsOwned() const;
  void ShowLabelText(const std::string& text);

  Parts parts_;
  meta::CharacterData* data = nullptr;
  bool isSelected = false;
};

}  // namespace purrlo::screens
