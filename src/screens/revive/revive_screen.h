#pragma once

#include "core/controls/button_manager.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"

namespace purrlo::screens {

// The second chance offered when the last life is lost: a rewarded video revives the song where
// it stopped, and Skip or the end of a short countdown lets it fail. The countdown runs on real
// time, since the game stands still meanwhile.
class ReviveScreen : public Component {
 public:
  static constexpr float kCountDownSeconds = 5;

  struct Parts {
    Window& reviveWindow;
    // The whole seconds left, and a ring that empties with them.
    Label& timerText;
    Image& timerBar;
    core::ButtonManager& buttonManager;
  };

  explicit ReviveScreen(const Parts& parts);

  void Show();
  void Hide();
  // The Revive button: asks for the video that grants the revive.
  void ContinuePlaying();
  // The Skip button, and the end of the countdown: the song fails.
  void Skip();
  // While the video plays.
  void PauseCountdown();
  // Only while time is left and the offer still shows.
  void ResumeCountdown();

  bool IsCountingDown() const { return countDownStarted_; }
  float RemainingTime() const { return remainingTime_; }

  float countDownDuration = kCountDownSeconds;

 private:
  void OnActivate() override;
  void OnFrame() override;

  void OnButtonClicked(core::ButtonID id);
  void OnVideoFinished(bool isRewarded);
  void Revive();
  void ShowTime();

  Ref<Window> reviveWindow_;
  Ref<Label> timerText_;
  Ref<Image> timerBar_;
  Ref<core::ButtonManager> buttonManager_;
  bool countDownStarted_ = false;
  float remainingTime_ = 0;
};

}  // namespace purrlo::screens
