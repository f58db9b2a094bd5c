#pragma once

#include "engine/scene/component.h"

namespace purrlo::core {

// Keeps the world camera's width on screens taller than 9:16, so that the two halves of the table
// always fit. On wider screens it sees what a 9:16 screen sees, and the sides show more.
//
// The engine's camera looks straight down its axis, so only its height is adapted.
class CameraAspect : public Component {
 public:
  // The design screen's width to height.
  static constexpr float baseAspect = 0.5625f;

  // World units from the middle of the screen to a side, on a screen as wide as the design one.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);

  // Adapts to the screen as it is now.
  void RefreshCamera();
  void AdjustCamera(float aspect);
  // The camera's height to width, as far as that exceeds the design screen's.
  float GetOverAspect() const { return oneOverAspect_; }

 private:
  void OnActivate() override { RefreshCamera(); }
  void OnFrame() override;

  static float ScreenAspect();

  float orthographicSize_ = 5;
  float lastAspect_ = 0;
  float oneOverAspect_ = 1 / baseAspect;
};

}  // namespace purrlo::core
