/*
 * Keeps the chosen star as an index from zero and sends the player on by it once the popup hides:
 * a full rating to RateManager, a lower one to the feedback pop-up.
 */
#include "screens/prompts/rate_popup.h"

#include <string>

#include "core/popups/popup_manager.h"
#include "services/rating/rate_manager.h"

namespace purrlo::screens {

using services::RateManager;

RatePopup::RatePopup(Window& window, Parts parts) : Popup(window), starCount_(parts.starCount) {
  for (kit::Star* star : parts.listStar) listStar_.emplace_back(*star);
}

void RatePopup::OnCreate() {
  for (int index = 0; index < static_cast<int>(listStar_.size()); ++index) {
    kit::Star& star = *listStar_[index];
    star.SetIndex(index);
    star.onPress.Listen(*this, [this](int pressed) { OnStarPress(pressed); });
  }
  // Starts from the full rating: with five stars this presses index 4, which lights all five and
  // writes "5".
  OnStarPress(static_cast<int>(listStar_.size()) - 1);
}

void RatePopup::OnStarPress(int index) {
  for (int star = 0; star < static_cast<int>(listStar_.size()); ++star) {
    if (kit::Star* shown = listStar_[star].Get()) shown->SetState(star <= index);
  }
  starIndex_ = index;
  if (Label* count = starCount_.Get()) count->SetText(std::to_string(index + 1));
}

void RatePopup::OnButtonRateClick() {
  const int rating = starIndex_ + 1;
  const bool isFull = rating == static_cast<int>(listStar_.size());
  // The answer is captured by value, so the callback needs nothing from the popup after it has
  // hidden.
  Hide([isFull] {
    if (isFull) {
      RateManager::GoRating();
      RateManager::FinishShowRate();
    } else {
      core::PopupManager::ShowFeedback(RateManager::FinishShowRate);
    }
  });
}

void RatePopup::OnSkip() {
  RateManager::RemindLater();
  Hide();
}

}  // namespace purrlo::screens
