/*
 * Runs the hammer as a chain of tweens, each swing starting the next from its completion. The
 * count goes up as a swing starts, so of fifteen swings eight go forward with a knock and seven go
 * back, about 1.1 seconds in all. After the last, the callback is moved into Hide, which runs it
 * once the icon has shrunk.
 */
#include "screens/tower/building_icon.h"

#include "core/game_system.h"
#include "core/sound/sound_manager.h"
#include "engine/motion/tweening.h"
#include "screens/tower/building_host.h"

namespace purrlo::screens {

void BuildingIcon::ShowAnimation(Callback callback, bool deactivateOnFinish) {
  core::GameSystem::Log("Showing animation", core::LogLevel::Error);
  callback_ = std::move(callback);
  deactivateOnFinish_ = deactivateOnFinish;
  curRotationCount = 0;
  hammerImage_->SetRotation(kStartRotation);
  // Hide leaves the node inactive at scale 0, so a second run would stay invisible without these
  // two resets.
  GetNode().SetScale(1);
  GetNode().SetActive(true);
  RotateForward();
}

void BuildingIcon::RotateForward() {
  core::SoundManager::PlaySound(sfx_);
  ++curRotationCount;
  tween::Rotate(*hammerImage_, kEndRotation, kForwardSeconds)
      .Easing(Ease::InQuart)
      .OnComplete([this] { OnSwingDone(); });
}

void BuildingIcon::RotateBackward() {
  ++curRotationCount;
  tween::Rotate(*hammerImage_, kStartRotation, kBackwardSeconds)
      .Easing(Ease::OutQuart)
      .OnComplete([this] { OnSwingDone(); });
}

void BuildingIcon::OnSwingDone() {
  if (curRotationCount < kRotationCount) {
    // Odd counts have just struck.
    if (curRotationCount % 2 == 1) {
      RotateBackward();
    } else {
      RotateForward();
    }
    return;
  }
  if (deactivateOnFinish_) GetNode().SetActive(false);
  tween::After(*this, kHideDelaySeconds, [this] { Hide(std::move(callback_)); }).RealTime();
}

void BuildingIcon::Hide(Callback callback) {
  tween::Scale(GetNode(), 0, kHideSeconds).OnComplete([this, callback = std::move(callback)] {
    // The highlights are skipped when no building scene exists; the callback still runs.
    if (const BuildingHost* host = BuildingHost::Instance()) host->HideAllHighLight();
    if (callback) callback();
    GetNode().SetActive(false);
  });
}

}  // namespace purrlo::screens
