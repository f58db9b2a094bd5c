#pragma once

#include <functional>
#include <vector>

#include "core/popups/back_press_handler.h"
#include "core/ui/animated_ui.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// A panel of the building screen that rises over the foot of the screen: the decorations of a
// slot, the cats for a place, or a floor's reward. While it shows it takes the back key, unless
// the building screen has locked it.
class BottomPanel : public Component, public core::IBackPressListener {
 public:
  using Callback = std::function<void()>;

  explicit BottomPanel(std::vector<core::AnimatedUI*> animatedUIs)
      : animatedUIs_(std::move(animatedUIs)) {}

  void Show(Callback onClosed);
  // Runs `onClosed` first, then puts the panel's parts away at once.
  void Hide(const Callback& onClosed);
  // With the close callback of the last showing.
  void Hide();
  void SilentHide() { Hide(nullptr); }
  bool OnBackPress() override;
  void SetIsInteractable(bool interactable) { isInteractable = interactable; }

  bool IsAppeared() const { return isAppeared_; }
  bool IsInteractable() const { return isInteractable; }

 private:
  void OnCreate() override;

  std::vector<core::AnimatedUI*> animatedUIs_;
  Callback onDisappeared;
  bool isAppeared_ = false;
  bool isInteractable = true;
};

}  // namespace purrlo::screens
