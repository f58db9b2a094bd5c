/*
 * Works out how world units fall on the screen, from the camera that became active last or,
 * without one, from the origin and the design height.
 */
#include "engine/draw/camera.h"

#include "engine/base/per_run.h"
#include "engine/scene/node.h"
#include "engine/system/device.h"

namespace purrlo::engine {
namespace {

PerRun<Ref<Camera>> latest;

float DesignHalfHeight() {
  const Device& device = Device::Current();
  return device.screenSize.y / 2 / device.DesignScale() / kPixelsPerUnit;
}

}  // namespace

Camera::Camera() : halfHeight(DesignHalfHeight()) {}

Camera* Camera::Main() {
  Camera* camera = latest->Get();
  // When the latest camera goes inactive, an earlier one does not take over, even if it is still
  // active.
  return camera != nullptr && camera->IsActive() ? camera : nullptr;
}

Affine Camera::WorldToScreen() {
  const Camera* camera = Main();
  const Vec2 middle = Device::Current().Screen().Center();
  const Vec2 eye = camera != nullptr ? camera->GetNode().WorldPosition() : Vec2(0);
  // Pixels to a world unit: on a screen 1920 high, a halfHeight of 5 gives 960 / 5 = 192.
  const float scale = middle.y / (camera != nullptr ? camera->halfHeight : DesignHalfHeight());
  return Affine::From(middle - eye * scale, 0, Vec2(scale));
}

void Camera::OnActivate() {
  *latest = this;
}

}  // namespace purrlo::engine
