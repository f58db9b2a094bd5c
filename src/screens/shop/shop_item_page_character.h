#pragma once

#include "core/records/cat_index.h"
#include "core/ui/swipe_control.h"
#include "gameplay/cats/cat_skin_setup.h"
#include "meta/shop/character_data.h"
#include "meta/shop/shop_screen_events.h"
#include "screens/shop/character_item_view.h"
#include "screens/shop/shop_item_page.h"

namespace purrlo::screens {

// The shop's cat page. The two cats of the scene stand above it; the player picks the one to
// dress by tapping its side or by dragging the pair sideways, and a cat tapped below is tried on
// at once. When the shop closes, an owned cat tried on stays, and any other goes back to the cat
// that sat there when the shop opened.
class ShopItemPageCharacter : public ShopItemPage {
 public:
  // Preferences: 1 once the page has once turned to the right cat by itself.
  static constexpr std::string_view SHOP_AUTO_SWITCH = "shop_auto_switch";
  static constexpr float kAutoSwitchSeconds = 1;
  static constexpr float kActionIntervalSeconds = 5;
  // The remote number of cats a row; four or more make compact rows of four.
  static constexpr const char* kCharacterPerRow = "character_per_row";

  static inline Event<core::CatIndex, meta::CharacterPageEvents::SwitchDone>& OnCharacterSwitch =
      meta::CharacterPageEvents::OnCharacterSwitch;
  static inline Event<>& OnSwipeStartEvent = meta::CharacterPageEvents::OnSwipeStartEvent;
  static inline Event<float>& OnSwipeMoveEvent = meta::CharacterPageEvents::OnSwipeMoveEvent;
  static inline Event<>& OnSwipeStopEvent = meta::CharacterPageEvents::OnSwipeStopEvent;

  struct CatParts {
    core::SwipeControl& swipeControl;
    // The screen's areas over the two cats.
    Node& leftTouchSide;
    Node& rightTouchSide;
    // The hints that point from the cat in the middle to the other.
    Node& leftArrowAnimator;
    Node& rightArrowAnimator;
    gameplay::CatSkinSetup& leftCatSkin;
    gameplay::CatSkinSetup& rightCatSkin;
  };

  ShopItemPageCharacter(Parts parts, CatParts cats) : ShopItemPage(std::move(parts)), cats_(cats) {}

  void OnItemUnlock(const core::ShopItemData& item) override;
  void OnSelectItem(ShopItemView& cell) override;
  void Show() override;
  void Hide() override;
  void OnShopOpen() override {}
  void OnShopClose() override;

  void SelectLeft() { SwitchToLeft(true); }
  void SelectRight() { SwitchToRight(true); }
  void SwitchToLeft(bool invokeEvent);
  void SwitchToRight(bool invokeEvent);
  void OnCharacterClick(Vec2 position);
  void InvokeSwipeStart();
  void InvokeCharacterMove(float delta);
  void InvokeSwipeStop();
  void OnCharacterSelect(const meta::CharacterData& character);
  void ShowArrowAnimation(bool isLeft);
  bool IsShelfVisible(const ShopItemShelf& row) const;

  core::CatIndex SelectedCat() const { return _selectedCat; }

 protected:
  void OnActivate() override;
  int CellsPerRow() const override;
  bool IsCompact() const override { return CellsPerRow() > kItemPerRow; }

 private:
  void SwitchTo(core::CatIndex side, bool invokeEvent);
  // Null while no cat is chosen: the shop is closed.
  gameplay::CatSkinSetup* ChosenCat() const;
  void KeepOrPutBack(gameplay::CatSkinSetup& cat, bool isLeft);
  static Routine RandomCharacterAction(Ref<ShopItemPageCharacter> page);

  CatParts cats_;
  core::CatIndex _selectedCat = core::CatIndex::None;
  bool characterMoving = false;
  RunningRoutine randomAction_;
};

}  // namespace purrlo::screens
