#pragma once

#include <string_view>
#include <vector>

#include "core/popups/back_press_handler.h"
#include "core/ui/animated_ui.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "meta/themes/theme_screen_events.h"
#include "screens/shop/shop_item_page.h"

namespace purrlo::screens {

// The developers' way to look at any room: the shop's page of rooms on a screen of its own, under
// the cover of the room in view. A tapped room shows behind the cats at once, owned or not; an
// owned one also becomes the room in use, which the page sees to. Closing puts the stored room
// back behind the cats. It closes behind an interstitial and takes the back key while open.
class ThemeScreen : public Component, public core::IBackPressListener {
 public:
  static inline Event<>& OnThemeOpen = meta::ThemeScreenEvents::OnThemeOpen;
  static inline Event<>& OnThemeClose = meta::ThemeScreenEvents::OnThemeClose;
  // Always with false: the room shows the tapped theme.
  static inline Event<bool, meta::BackgroundTheme>& OnThemSelected =
      meta::ThemeScreenEvents::OnThemSelected;
  static inline Event<>& OnThemeIndexChanged = meta::ThemeScreenEvents::OnThemeIndexChanged;

  struct Parts {
    // The screen's body.
    Node& content;
    std::vector<core::AnimatedUI*> animations;
    ShopItemPage& pagesTheme;
    // Exactly one of them heads the screen.
    Node& springCover;
    Node& winterCover;
    Node& defaultCover;
  };

  explicit ThemeScreen(Parts parts) : parts_(std::move(parts)) {}

  void Show();
  // After the interstitial, if one comes.
  void Hide();
  void HideUI();
  void OnSelectThemItem(ShopItemView& cell);
  // The spring and winter rooms have covers of their own; every other room has the default one.
  void SetCoverBackGround(std::string_view id);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnBackPress() override;

  Parts parts_;
};

}  // namespace purrlo::screens
