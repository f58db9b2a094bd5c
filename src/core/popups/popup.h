#pragma once

#include <functional>
#include <vector>

#include "core/popups/back_press_handler.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/window.h"

namespace purrlo::core {

// A window that animates in and out over the screen, with a call for when it has appeared and one
// for when it has closed. While it shows, the back key closes it first.
class Popup : public Component, public IBackPressListener {
 public:
  using Callback = std::function<void()>;
  // Real time, so that pop-ups open and close while the game is paused.
  static constexpr float kAppearSeconds = 0.2f;
  static constexpr float kDisappearSeconds = 0.2f;

  explicit Popup(Window& window) : window_(window) {}

  Event<> preAppearingEvent;
  Event<> onAppearedEvent;
  Event<> onDisappearedEvent;
  // Whether the back key and a tap beside the window close it.
  bool hideOnBackPress = true;

  // `onShown` runs once it has appeared; `onClosed` each time it is hidden without a callback of
  // its own. Both replace those of an earlier Show.
  virtual void Show(Callback onShown, Callback onClosed);
  // Hides it with the `onClosed` of the last Show.
  virtual void Hide();
  // Runs `onClosed` once it has gone; at once when it is not showing.
  void Hide(Callback onClosed);
  bool OnBackPress() override;
  void OnBackgroundClick();
  bool IsVisible() const;

 protected:
  virtual void OnAppeared() { onAppearedEvent.Raise(); }
  virtual void OnDisappeared() { onDisappearedEvent.Raise(); }

 private:
  void FinishHiding();
  void RunPendingClosed();

  Ref<Window> window_;
  Callback showCallback_;
  Callback hideCallback_;
  // What the hides still under way will run when they are over.
  std::vector<Callback> pendingClosed_;
  Scope appearing_;
  Scope disappearing_;
};

}  // namespace purrlo::core
