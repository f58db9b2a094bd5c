#include "screens/shop/shop_item_page_character.h"

#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/motion/tweening.h"
#include "engine/storage/preferences.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "meta/shop/item_kinds.h"
#include "meta/shop/shop_manager.h"
#include "screens/shop/shop_screen.h"
#include "services/remote/remote_config.h"

namespace purrlo::screens {

using core::CatIndex;
using meta::CharacterData;
using meta::ShopManager;

void ShopItemPageCharacter::OnActivate() {
  ShopItemPage::OnActivate();
  core::SwipeControl& swipe = cats_.swipeControl;
  Follow(swipe.onClick, [this](Vec2 position) { OnCharacterClick(position); });
  Follow(swipe.onMove, [this](float delta) { InvokeCharacterMove(delta); });
  Follow(swipe.onStart, [this] { InvokeSwipeStart(); });
  Follow(swipe.onStop, [this] { InvokeSwipeStop(); });
  Follow(swipe.onSwipeLeft, [this] { SelectRight(); });
  Follow(swipe.onSwipeRight, [this] { SelectLeft(); });
}

int ShopItemPageCharacter::CellsPerRow() const {
  return services::RemoteConfig::GetIntConfig(kCharacterPerRow) >= 4 ? 4 : kItemPerRow;
}

void ShopItemPageCharacter::Show() {
  ShopItemPage::Show();
  cats_.swipeControl.isEnabled = true;
  cats_.swipeControl.GetNode().SetActive(true);
  randomAction_ = StartRoutine(RandomCharacterAction(*this));
  if (_selectedCat == CatIndex::Right) {
    SwitchToRight(true);
  } else {
    SwitchToLeft(true);
  }
  // The first time ever, the page turns to the other cat by itself, to show that it can. A shop
  // closed meanwhile takes no turn: the pair could not slide, and the next visit would keep the
  // right cat chosen with neither cat in the middle.
  if (Preferences::GetInt(SHOP_AUTO_SWITCH) == 0) {
    Preferences::SetInt(SHOP_AUTO_SWITCH, 1);
    Preferences::Save();
    tween::After(*this, kAutoSwitchSeconds, [this] {
      if (_selectedCat != CatIndex::None) SelectRight();
    }).RealTime();
  }
}

void ShopItemPageCharacter::Hide() {
  ShopItemPage::Hide();
  cats_.swipeControl.isEnabled = false;
  randomAction_.Stop();
}

void ShopItemPageCharacter::SwitchToLeft(bool invokeEvent) {
  SwitchTo(CatIndex::Left, invokeEvent);
}

void ShopItemPageCharacter::SwitchToRight(bool invokeEvent) {
  SwitchTo(CatIndex::Right, invokeEvent);
}

void ShopItemPageCharacter::SwitchTo(CatIndex side, bool invokeEvent) {
  const bool isLeft = side == CatIndex::Left;
  if (_selectedCat == side) {
    ShowArrowAnimation(isLeft);
    return;
  }
  _selectedCat = side;
  gameplay::CharacterAnimation* cat = ChosenCat()->CharacterAnim();
  UpdateSelectedItem(cat != nullptr ? cat->CatSkinData() : nullptr);
  if (invokeEvent) {
    const Ref<ShopItemPageCharacter> page = *this;
    OnCharacterSwitch.Raise(side, [page](bool movedLeft) {
      if (page) page->ShowArrowAnimation(movedLeft);
    });
  }
  ShopManager::SetCurrentCatIndex(side);
}

// A video may pay after the shop has closed: no cat is chosen then, and none is dressed in what
// the shop's close could no longer keep or put back.
gameplay::CatSkinSetup* ShopItemPageCharacter::ChosenCat() const {
  if (_selectedCat == CatIndex::None) return nullptr;
  return _selectedCat == CatIndex::Left ? &cats_.leftCatSkin : &cats_.rightCatSkin;
}

void ShopItemPageCharacter::OnCharacterClick(Vec2 position) {
  if (cats_.leftTouchSide.Rect().OnScreen().Contains(position)) {
    SwitchToLeft(true);
  } else if (cats_.rightTouchSide.Rect().OnScreen().Contains(position)) {
    SwitchToRight(true);
  }
}

void ShopItemPageCharacter::InvokeSwipeStart() {
  OnSwipeStartEvent.Raise();
  cats_.leftArrowAnimator.SetActive(false);
  cats_.rightArrowAnimator.SetActive(false);
}

void ShopItemPageCharacter::InvokeCharacterMove(float delta) {
  characterMoving = true;
  OnSwipeMoveEvent.Raise(delta);
}

void ShopItemPageCharacter::InvokeSwipeStop() {
  OnSwipeStopEvent.Raise();
  characterMoving = false;
  const gameplay::GameplaySceneManager* scene = gameplay::GameplaySceneManager::Instance();
  const float x = scene != nullptr ? scene->GetCharacterGroupPositionX() : 0;
  if (x < 0) {
    SwitchToRight(true);
  } else {
    SwitchToLeft(true);
  }
}

// The arrow points from the cat in the middle towards the other one.
void ShopItemPageCharacter::ShowArrowAnimation(bool isLeft) {
  cats_.leftArrowAnimator.SetActive(!isLeft);
  cats_.rightArrowAnimator.SetActive(isLeft);
}

bool ShopItemPageCharacter::IsShelfVisible(const ShopItemShelf& row) const {
  const Vec2 point = row.GetNode().Rect().OnScreen().Center();
  return GetParts().scrollRect.GetNode().Rect().OnScreen().Contains(point);
}

void ShopItemPageCharacter::OnSelectItem(ShopItemView& cell) {
  ShopItemPage::OnSelectItem(cell);
  const auto* cat = meta::AsCharacter(cell.GetData());
  auto* view = dynamic_cast<CharacterItemView*>(&cell);
  if (cat == nullptr || view == nullptr) return;
  if (!view->ShowsAnimationPreview()) {
    core::SoundManager::PlayClickSfx();
    return;
  }
  OnCharacterSelect(*cat);
  view->Action();
}

// A locked cat is tried on as well as an owned one: the shop's close decides what stays.
void ShopItemPageCharacter::OnCharacterSelect(const CharacterData& character) {
  gameplay::CatSkinSetup* cat = ChosenCat();
  if (cat == nullptr) return;
  const CharacterData* worn = cat->CharacterAnim() ? cat->CharacterAnim()->CatSkinData() : nullptr;
  if (worn != nullptr && worn->id == character.id) return;
  cat->SetCatSkin(character, false);
}

void ShopItemPageCharacter::OnItemUnlock(const core::ShopItemData& item) {
  ShopItemPage::OnItemUnlock(item);
  const auto* cat = meta::AsCharacter(&item);
  gameplay::CatSkinSetup* chosen = ChosenCat();
  if (cat != nullptr && chosen != nullptr) chosen->SetCatSkin(*cat, false);
}

void ShopItemPageCharacter::OnShopClose() {
  ShopItemPage::OnShopClose();
  KeepOrPutBack(cats_.leftCatSkin, true);
  KeepOrPutBack(cats_.rightCatSkin, false);
  _selectedCat = CatIndex::None;
}

void ShopItemPageCharacter::KeepOrPutBack(gameplay::CatSkinSetup& cat, bool isLeft) {
  const CharacterData* worn = cat.CharacterAnim() ? cat.CharacterAnim()->CatSkinData() : nullptr;
  CharacterData* owned = worn != nullptr ? ShopManager::GetCharacterData(worn->id) : nullptr;
  if (owned != nullptr && ShopManager::IsItemUnlocked(*owned, false)) {
    ShopManager::SetCurrentCharacter(*owned, isLeft);
    return;
  }
  if (const CharacterData* before = ShopScreen::CharacterWhenOpened(isLeft)) {
    cat.SetCatSkin(*before, true);
  }
}

// Now and then a cat in sight on the page does something, in real time so that it goes on
// under a paused game.
Routine ShopItemPageCharacter::RandomCharacterAction(Ref<ShopItemPageCharacter> page) {
  while (page) {
    std::vector<CharacterItemView*> inSight;
    for (const Ref<ShopItemShelf>& row : page->Rows()) {
      if (!row || !row->GetNode().IsActive() || !page->IsShelfVisible(*row)) continue;
      for (Node* child : row->ListItems().Children()) {
        auto* cell = child->Get<CharacterItemView>();
        if (cell != nullptr && child->IsActive() && cell->ShowsAnimationPreview()) {
          inSight.push_back(cell);
        }
      }
    }
    if (!inSight.empty()) Random::ForLooks().Pick(inSight)->Action();
    co_await RealSeconds(kActionIntervalSeconds);
  }
}

}  // namespace purrlo::screens
