#pragma once

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

class DecorationSlot;

// The hammer over a decoration slot that is not built yet. As the first decoration comes it
// strikes fifteen times, a forward swing with its knock and a swing back, and shrinks away.
class BuildingIcon : public Component {
 public:
  using Callback = std::function<void()>;

  // Degrees anticlockwise: it waits tilted to the left and strikes to the right.
  static constexpr float kStartRotation = 15;
  static constexpr float kEndRotation = -45;
  static constexpr float kForwardSeconds = 0.05f;
  static constexpr float kBackwardSeconds = 0.1f;
  static constexpr int kRotationCount = 15;
  // Real seconds between the last swing and the shrinking, and game seconds that it takes.
  static constexpr float kHideDelaySeconds = 0.2f;
  static constexpr float kHideSeconds = 0.2f;

  BuildingIcon(Node& hammerImage, AudioClip sfx)
      : hammerImage_(hammerImage), sfx_(std::move(sfx)) {}

  // Swings, then hides at once when `deactivateOnFinish` is set, and 0.2 s later shrinks, takes
  // every slot's highlight away and runs the callback.
  void ShowAnimation(Callback callback, bool deactivateOnFinish);
  void Hide(Callback callback);

  int SwingCount() const { return curRotationCount; }

  Ref<DecorationSlot> slot;

 private:
  void RotateForward();
  void RotateBackward();
  void OnSwingDone();

  Ref<Node> hammerImage_;
  AudioClip sfx_;
  int curRotationCount = 0;
  bool deactivateOnFinish_ = true;
  Callback callback_;
};

}  // namespace purrlo::screens
