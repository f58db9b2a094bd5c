#pragma once

#include <functional>
#include <vector>

#include "core/popups/back_press_handler.h"
#include "core/records/song_info.h"
#include "core/ui/animated_ui.h"
#include "core/ui/tab_button_manager.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "meta/shop/character_data.h"
#include "meta/shop/shop_screen_events.h"
#include "screens/shop/shop_item_page.h"

namespace purrlo::screens {

// The shop: a row of tabs over its pages, the cats' page first. It opens and closes behind an
// interstitial, remembers the cats as they were when it opened so that the cats' page can undo
// what was only tried on, tells the scene behind it that it opened, closed or turned a page,
// takes the back key while open, and reports tab visits, previews and failed unlocks.
class ShopScreen : public Component, public core::IBackPressListener {
 public:
  using Callback = std::function<void()>;
  // Real seconds after the opening before the first page is chosen.
  static constexpr float kFirstPageDelay = 0.05f;

  static inline Event<>& OnShopOpen = meta::ShopScreenEvents::OnShopOpen;
  static inline Event<>& OnShopClose = meta::ShopScreenEvents::OnShopClose;
  static inline Event<int>& OnShopIndexChanged = meta::ShopScreenEvents::OnShopIndexChanged;

  struct Parts {
    // The window's body.
    Node& content;
    std::vector<core::AnimatedUI*> animations;
    // In tab order.
    std::vector<Ref<ShopItemPage>> listPages;
    core::TabButtonManager& tabButtonManager;
  };

  explicit ShopScreen(Parts parts) : parts_(std::move(parts)) {}

  void ShowAdsShopScreen(Callback onClosed);
  void Show();
  void Hide();
  void GoBack() { Hide(); }
  void HideUI();
  void OnPageChanged(int shopIndex, bool invokeAnalyticsEvent);
  void CheckAnalyticsPageOpen(const ShopItemPage& page) const;
  void OnSelectItem(const ShopItemView& cell) const;
  void OnItemUnlockFailed(const core::ShopItemData& item) const;
  void OnItemUnlock(const core::ShopItemData&) const {}
  void OnDeepLinkSong(const core::SongInfo& song);

  // The cat of each side as it was when the shop last opened; null before the first opening.
  static const meta::CharacterData* CharacterWhenOpened(bool isLeft);
  const std::vector<Ref<ShopItemPage>>& Pages() const { return parts_.listPages; }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnBackPress() override;

  static Routine SelectFirstPage(Ref<ShopScreen> screen);

  Parts parts_;
  Callback closeCallback;
};

}  // namespace purrlo::screens
