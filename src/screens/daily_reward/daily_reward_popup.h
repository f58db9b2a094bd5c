#pragma once

#include <array>
#include <chrono>
#include <string>

#include "core/controls/button_extended.h"
#include "core/popups/popup.h"
#include "engine/base/ref.h"
#include "engine/ui/label.h"
#include "meta/daily_reward/countdown_listener.h"
#include "screens/daily_reward/reward_ui.h"
#include "screens/daily_reward/special_reward_ui.h"

namespace purrlo::screens {

// The window in which the player sees the week's five reward days and claims today's: plainly, or
// doubled by a video, or on the fifth day the week's cat. It keeps no schedule of its own: each
// showing, each claim and each change that the daily reward announces reloads it from there, and
// a tap only forwards the player's choice.
//
// Its node is "DailyRewardPopup"; the buttons are "ClaimCoin", "ClaimByVideo", "ClaimCat",
// "Confirm" and "Close", and the day cards "Day1" to "Day4" and "Day5".
class DailyRewardPopup : public core::Popup, public meta::CountdownListener {
 public:
  struct Parts {
    Window& window;
    // Slot 0 to 3.
    std::array<RewardUI*, 4> rewardUIs;
    core::ButtonExtended& claimCoinBtn;
    core::ButtonExtended& adsBtn;
    core::ButtonExtended& claimCatBtn;
    // The three claim buttons, and what stands in their place when nothing is left for today.
    Node& buttons;
    Node& confirmButton;
    // The time until the next day, and the line that holds it.
    Label& timeLeftText;
    Node& countDownTime;
    Node& statusText;
    SpecialRewardUI& specialReward;
    Node& iconVideo;
    Node& iconLoading;
  };

  explicit DailyRewardPopup(const Parts& parts);

  void Show(Callback onShown, Callback onClosed) override;
  // Also drops a video still being waited for: the day stays open.
  void Hide() override;
  void OnTick() override;

  // As two-digit hours, minutes and seconds; whole days are left out, and a span gone by shows
  // without its sign.
  static std::string FormatTimeLeft(std::chrono::milliseconds timeLeft);
  void UpdateTimeLeft(std::chrono::milliseconds timeLeft);
  void ShowLoading(bool isLoading);

  // The buttons.
  void OnClaimCoinClicked();
  void OnAdsBtnClicked();
  void OnClaimCatBtnClicked();
  void OnXBtnClicked() { Hide(); }
  // Tells that the player went without today's reward, when there was one.
  void OnCloseButtonClicked();

  const RewardUI& Card(int slot) const { return *rewardUIs_[slot]; }
  const SpecialRewardUI& SpecialCard() const { return *specialReward_; }
  // A video claim is waiting for its answer.
  bool IsWaitingForVideo() const { return isWaitingForVideo_; }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void UpdateDataFromManager(bool showDaily);
  void ShowTimeLeft();
  void UpdateSpecialCard();
  void UpdateStatus();
  void ChangeButtonStatus();
  // Nothing left to claim today: the time to wait, and a word to say so.
  void ShowWaiting(bool isWaiting);
  void SetButton(core::ButtonExtended& button, bool isShown);
  void ActivateCoinEffect();
  void FinishVideo();
  void OnVideoAnswer(int slot, bool isRewarded);

  std::array<Ref<RewardUI>, 4> rewardUIs_;
  Ref<core::ButtonExtended> claimCoinBtn_;
  Ref<core::ButtonExtended> adsBtn_;
  Ref<core::ButtonExtended> claimCatBtn_;
  Ref<Node> buttons_;
  Ref<Node> confirmButton_;
  Ref<Label> timeLeftText_;
  Ref<Node> countDownTime_;
  Ref<Node> statusText_;
  Ref<SpecialRewardUI> specialReward_;
  Ref<Node> iconVideo_;
  Ref<Node> iconLoading_;
  // A claim is being paid: a tap that comes meanwhile, on a card or a button, claims nothing more.
  bool isClaiming_ = false;
  bool isWaitingForVideo_ = false;
  std::chrono::milliseconds timeLeft_{0};
};

}  // namespace purrlo::screens
