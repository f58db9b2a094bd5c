#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/controls/button_extended.h"
#include "core/ui/color_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "meta/shop/character_data.h"
#include "screens/tower/bottom_panel.h"
#include "screens/tower/character_icon.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

class CharacterSlot;

// The cats for one place of a floor. A place not yet available is unlocked here first, by coins or
// videos, under a cover; then each cat is bought or chosen from its cell. A cat lives in one place
// of the tower at most: choosing one that lives elsewhere moves it here, after asking when it
// lives on another floor, or swaps it with the cat of this place.
class CharacterSelectPanel : public BottomPanel {
 public:
  using CellTemplate = std::function<CharacterIcon&(Node& row)>;
  using RowTemplate = std::function<Node&(Node& list)>;

  // Seconds that the list takes to bring the place's cat into sight.
  static constexpr float kFocusSeconds = 0.2f;
  static constexpr int kCellsPerRow = 4;

  struct Parts {
    std::vector<core::AnimatedUI*> animatedUIs;
    CellTemplate cellTemplate;
    RowTemplate rowTemplate;
    // Where the rows of cells go.
    Node& itemGroup;
    // Covers the list while the place is locked, with the place's own unlock button.
    Node& lockedBackground;
    core::ButtonExtended& buttonUnlock;
    Image& buttonIcon;
    services::LocalizedText& buttonLabel;
    core::ColorState& unlockFace;
    Sprite spriteCoin;
    Sprite spriteVideo;
    Sprite spriteCalendar;
    ScrollView& scrollRect;
    // Their heights bound the band into which the list brings the place's cat.
    Node& focusPointMax;
    Node& focusPointMin;
    AudioClip sfxUnlockCharacterSlot;
  };

  explicit CharacterSelectPanel(Parts parts)
      : BottomPanel(parts.animatedUIs), parts_(std::move(parts)) {}

  void Show(CharacterSlot& slot, Callback onClosed, const Callback& callback);
  void GenerateItems();
  void UpdateUnlockState(bool available);
  void UpdateProgression();
  // The place's own unlock button.
  void OnUnlockClick();
  void UnlockItem();
  void OnClickClose();
  void OnSelectItem(meta::CharacterData& cat);

  // For the introduction; null while there are no cells.
  CharacterIcon* FirstCell() const;
  const std::vector<Ref<CharacterIcon>>& Cells() const { return listItems; }
  CharacterIcon* CellOf(const std::string& catId) const;
  bool IsLocked() const { return parts_.lockedBackground.IsActiveSelf(); }

 private:
  void ReplaceCharacter(meta::CharacterData& cat);
  void MoveOrSwap(meta::CharacterData& cat, CharacterSlot& otherSlot);
  CharacterSlot* FindOtherSlot(const meta::CharacterData& cat) const;
  void SetFloorNumberAndUpdateSelected(const meta::CharacterData* cat, const std::string& floorId);
  void UnlockPlace(CharacterSlot& place);
  void OnPlaceVideoCounted(CharacterSlot& place, int progress);
  static std::string RoomTitle(const CharacterSlot& place);
  static Routine FocusOn(Ref<CharacterSelectPanel> panel, Ref<CharacterIcon> cell);

  Parts parts_;
  Ref<CharacterSlot> currentSlot;
  std::vector<Ref<CharacterIcon>> listItems;
  std::vector<Ref<Node>> rows_;
  bool isAvailable = false;
};

}  // namespace purrlo::screens
