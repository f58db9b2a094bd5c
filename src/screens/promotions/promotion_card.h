#pragma once

#include "core/controls/button_base.h"
#include "core/popups/back_press_handler.h"
#include "engine/base/event.h"
#include "engine/ui/image.h"
#include "engine/ui/window.h"
#include "services/localization/localized_format.h"

namespace purrlo::screens {

// A card of the game's own that covers the screen until its button or the back key closes it.
// It then fades away and is gone.
class PromotionCard : public Component, public core::IBackPressListener {
 public:
  PromotionCard(Window& window, core::ButtonBase& button) : window_(window), button_(button) {}

  // Once, as it starts to fade.
  Event<> OnClosed;

  void Close();
  bool IsClosed() const { return isClosed_; }

 protected:
  void OnActivate() override;

 private:
  bool OnBackPress() override;
  static Routine Vanish(Ref<Node> card);

  Ref<Window> window_;
  Ref<core::ButtonBase> button_;
  bool isClosed_ = false;
};

// The parts of a rewarded card that tell how long is left.
struct RewardedCardFace {
  // "Reward in {0}", with the seconds left.
  services::LocalizedFormat& countdown;
  // Fills over the countdown.
  Image& bar;
  // The button, which becomes an invitation to go on.
  Image& buttonFace;
  TranslatedLabel& buttonText;
  Color readyColor;
};

// A card that earns its reward once it has been watched to the end of its countdown. Closed
// before that, it earns nothing.
class RewardedCard : public PromotionCard {
 public:
  static constexpr float kWatchSeconds = 5;

  RewardedCard(Window& window, core::ButtonBase& button, const RewardedCardFace& face,
               float watchSeconds = kWatchSeconds)
      : PromotionCard(window, button), face_(face), watchSeconds_(watchSeconds) {}

  // Once, at the end of the countdown.
  Event<> OnRewarded;

 private:
  void OnActivate() override;
  void ShowSecondsLeft(int seconds);
  void ShowReady();
  // Real seconds, as the game is paused meanwhile.
  static Routine CountDown(Ref<RewardedCard> card);

  RewardedCardFace face_;
  float watchSeconds_;
};

}  // namespace purrlo::screens
