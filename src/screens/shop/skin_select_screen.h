#pragma once

#include <string>

#include "core/popups/back_press_handler.h"
#include "core/ui/animated_ui.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "screens/shop/skin_panel.h"

namespace purrlo::screens {

// The quick skin picker over the home screen: a panel of owned cats above each cat, OK to go home
// and a way on to the shop. It takes the back key while open, which goes home as OK does.
class SkinSelectScreen : public Component, public core::IBackPressListener {
 public:
  // The left and the right cat's skin names, as the tunables have them, on OK.
  static inline Event<const std::string&, const std::string&> OnCatSkinSelected;

  struct Parts {
    SkinPanel& leftPanel;
    SkinPanel& rightPanel;
    core::AnimatedUI& background;
    core::AnimatedUI& btnOK;
    core::AnimatedUI& btnShop;
  };

  explicit SkinSelectScreen(Parts parts) : parts_(parts) {}

  void Show();
  // Put away at once, without a word to the game's state.
  void JustHide();
  // Only once the game has gone home.
  void HideAndChangeToHome();
  void OnSaveClick();
  void OnShopClick();

 private:
  void OnCreate() override;
  void OnDeactivate() override;
  bool OnBackPress() override;
  // The panels, the veil and the buttons in their hidden state at once.
  void PutAway();

  Parts parts_;
};

}  // namespace purrlo::screens
