/*
 * Sets the camera's half height from the screen's aspect, on activation, on a new size and
 * whenever a frame finds the aspect changed.
 */
#include "core/ui/camera_aspect.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/scene/node.h"
#include "engine/system/device.h"

namespace purrlo::core {

void CameraAspect::SetOrthographicSize(float size) {
  if (size == orthographicSize_) return;
  orthographicSize_ = size;
  RefreshCamera();
}

void CameraAspect::RefreshCamera() {
  AdjustCamera(ScreenAspect());
}

void CameraAspect::AdjustCamera(float aspect) {
  lastAspect_ = aspect;
  // At 1080x2400 the aspect is 0.45, so a size of 5 gives a half height of 11.11 and a half width
  // of 5 again.
  oneOverAspect_ = 1 / std::min(aspect, baseAspect);
  if (Camera* camera = GetNode().Get<Camera>())
    camera->halfHeight = oneOverAspect_ * orthographicSize_;
}

void CameraAspect::OnFrame() {
  if (ScreenAspect() != lastAspect_) RefreshCamera();
}

float CameraAspect::ScreenAspect() {
  const Vec2 screen = Device::Current().screenSize;
  return screen.x / screen.y;
}

}  // namespace purrlo::core
