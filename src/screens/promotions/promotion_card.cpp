/*
 * Runs a card from its opening to its removal: the button and the back key both end in Close,
 * which starts the fade and then the destruction of the node. A rewarded card also runs a
 * countdown beside this, which ends in the reward unless the card was closed.
 */
#include "screens/promotions/promotion_card.h"

#include <cmath>

#include "engine/scene/node.h"

namespace purrlo::screens {
namespace {

constexpr const char* kReadyKey = "promo_reward_ready";
constexpr const char* kContinueKey = "button_continue";

}  // namespace

void PromotionCard::OnActivate() {
  Follow(button_->OnClick, [this](core::ButtonID) { Close(); });
  core::BackPressHandler::AddListener(*this, WhileActive());
  window_->SetOn(true);
}

void PromotionCard::Close() {
  // A second call, such as the back key during the fade, stops here.
  if (std::exchange(isClosed_, true)) return;
  core::BackPressHandler::RemoveListener(*this);
  button_->isInteractable = false;
  window_->SetOn(false);
  OnClosed.Raise();
  StartRoutine(Vanish(GetNode()));
}

bool PromotionCard::OnBackPress() {
  Close();
  return true;
}

Routine PromotionCard::Vanish(Ref<Node> card) {
  co_await RealSeconds(Window::kTransitionSeconds);
  // The node may have gone during the wait, along with the stage.
  if (card) card->Destroy();
}

void RewardedCard::OnActivate() {
  PromotionCard::OnActivate();
  StartRoutine(CountDown(*this));
}

void RewardedCard::ShowSecondsLeft(int seconds) {
  // Called every frame, but the text needs a new translation only when the whole second changes.
  if (face_.countdown.formatNumber == seconds) return;
  face_.countdown.formatNumber = seconds;
  face_.countdown.UpdateLocalization();
}

void RewardedCard::ShowReady() {
  face_.countdown.SetKey(kReadyKey);
  face_.bar.fill = 1;
  face_.buttonFace.color = face_.readyColor;
  face_.buttonText.SetKey(kContinueKey);
}

Routine RewardedCard::CountDown(Ref<RewardedCard> card) {
  const double start = Time::Now(Clock::Real);
  const float length = card->watchSeconds_;
  double watched = 0;
  while (watched < length - Time::kTolerance) {
    // Rounded up: 0.2 seconds into 5, the 4.8 left show as 5, and 0 never appears.
    card->ShowSecondsLeft(static_cast<int>(std::ceil(length - watched)));
    card->face_.bar.fill = static_cast<float>(watched / length);
    co_await NextFrame();
    watched = Time::Now(Clock::Real) - start;
  }
  // A card closed near the end may still be fading when the time is up, and must not earn then.
  if (card->IsClosed()) co_return;
  card->ShowReady();
  card->OnRewarded.Raise();
}

}  // namespace purrlo::screens
