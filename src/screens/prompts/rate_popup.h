#pragma once

#include <vector>

#include "core/popups/popup.h"
#include "engine/ui/label.h"
#include "screens/kit/star_ui.h"

namespace purrlo::screens {

// The question of how many stars the game deserves. Five go on to the store page; fewer open the
// feedback pop-up instead, and "later" puts the question off.
class RatePopup : public core::Popup {
 public:
  struct Parts {
    // Left to right.
    std::vector<kit::Star*> listStar;
    Label& starCount;
  };

  RatePopup(Window& window, Parts parts);

  void OnStarPress(int index);
  void OnButtonRateClick();
  void OnSkip();

  int StarIndex() const { return starIndex_; }

 private:
  // The stars light once, when it is made; a later showing keeps the last choice.
  void OnCreate() override;

  std::vector<Ref<kit::Star>> listStar_;
  Ref<Label> starCount_;
  int starIndex_ = 0;
};

}  // namespace purrlo::screens
