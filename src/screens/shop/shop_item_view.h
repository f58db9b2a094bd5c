#pragma once

#include <string>
#include <vector>

#include "core/controls/button_extended.h"
#include "core/records/currency_locations.h"
#include "core/records/shop_item_data.h"
#include "core/ui/color_state.h"
#include "core/ui/item_base_view.h"
#include "core/ui/sprite_states.h"
#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "services/ads/reward_type.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

// The cell of one item of the shop, the theme page or the tower's decorations: its picture, name,
// badge dot, and the button that unlocks it by coins, by videos one at a time, or by progress
// cashed in with a video, or explains why it cannot be had here. It keeps its locked, owned and
// chosen looks in step with the shop's model, reads everything afresh on each refresh, and tells
// its page what happened.
//
// The cell's node is named after the item's id, its unlock button "Unlock:" and the id, its
// choose button "Choose:" and the id, and its picture "TryOn:" and the id, for tests and the
// driver.
class ShopItemView : public core::ItemBaseView {
 public:
  static constexpr std::string_view kUnlockPrefix = "Unlock:";
  static constexpr std::string_view kChoosePrefix = "Choose:";
  static constexpr std::string_view kTryOnPrefix = "TryOn:";
  // Real seconds that a cell waits for a video to come.
  static constexpr float kVideoWaitSeconds = 5;
  // Seconds between the purchase sound and the cat's meow.
  static constexpr float kMeowAfterPurchaseSeconds = 0.25f;

  struct Icons {
    Sprite coin;
    Sprite video;
    Sprite song;
    Sprite calendar;
    Sprite themeReward;
  };

  struct Parts {
    // The item's picture, and the one laid over it while it is locked.
    Image& previewImage;
    Image& previewLocked;
    services::LocalizedText& title;
    core::ButtonExtended& buttonUnlock;
    Image& buttonIcon;
    services::LocalizedText& buttonLabel;
    // Chooses an owned item.
    core::ButtonExtended& buttonSelect;
    // The picture's tap, which chooses an owned item and tries on a locked one.
    Node& tryOn;
    // Shown while this owned item is the chosen one.
    Node& selectedUI;
    Icons icons;
    Node& notification;
    Node& iconLock;
    Node& iconLoading;
    // The picture's tint while locked.
    Color colorLocked = kWhite;
    // Active while the item is the chosen one.
    std::vector<Ref<core::SpriteStates>> spriteStates;
    // Active while the item is owned.
    std::vector<Ref<core::SpriteStates>> lockingStates;
    // Shown while an item that is not free is locked.
    std::vector<Ref<Node>> lockObjects;
    // The unlock button's face: its active colour for a video.
    core::ColorState* unlockSprite = nullptr;
    services::RewardType rewardType = services::RewardType::none;
    core::CurrencySpendLocation location = core::CurrencySpendLocation::none;
    float itemScaleDefault = 1;
    float itemScaleCompact = 1;
  };

  explicit ShopItemView(Parts parts);
  ~ShopItemView() override = default;

  using ItemBaseView::SetData;
  // The cell shows the shared record itself: a reward that comes due lowers its price there.
  void SetData(core::ShopItemData& item);
  core::ShopItemData* GetData() const { return data_; }
  Node& GetPreview() const { return parts_.previewImage.GetNode(); }
  Node& GetButtonUnlock() const { return parts_.buttonUnlock.GetNode(); }

  void UpdateView();
  void SetTitleText();
  void UpdateNotification();
  void ClearNotification();
  virtual void UpdateUnlockState(bool isUnlocked);
  void UpdateProgression();
  void OnUnlockClick();
  void OnSelectClick();
  void OnSelected();
  void UnlockItem();
  void UpdateSelected(const core::ShopItemData* selected);
  void ShowLoading(bool loading);
  void PlayMeowSound() const;
  void SetCompactMode(bool compact);

  bool IsUnlocked() const { return isUnlocked; }
  bool IsAvailable() const { return isAvailable; }

  Event<ShopItemView&> onSelectItem;
  Event<const core::ShopItemData&> onItemUnlock;
  Event<const core::ShopItemData&> onItemUnlockFailed;
  Event<const core::ShopItemData&, int> onItemProgressionUpdate;

 protected:
  bool IsOwned() const;
  const Parts& GetParts() const { return parts_; }

 private:
  void ShowLockedLook();
  void PayWithCoins();
  void AskForVideo(int current);
  void OnVideoAnswered(bool isSuccess, int current);
  void ShowLabelKey(const char* key);
  void ShowLabelText(const std::string& text);

  Parts parts_;
  core::ShopItemData* data_ = nullptr;
  bool isUnlocked = false;
  bool isAvailable = false;
  // A video has been asked for and has not answered yet.
  bool isLoading = false;
};

}  // namespace purrlo::screens
