#include "devtools/pin_to_rect.h"

#include "engine/draw/camera.h"
#include "engine/physics/triggers.h"

namespace purrlo::devtools {

void PinToRect::OnStart() {
  Node* rect = rect_.Get();
  if (rect == nullptr) return;
  const Vec2 onScreen = rect->Rect().OnScreen().At(point_);
  GetNode().SetWorldPosition(Camera::ScreenToWorld() * onScreen + offset_);
  // It has jumped there, and met nothing on the way.
  Triggers::ForgetMotionBelow(GetNode());
}

}  // namespace purrlo::devtools
