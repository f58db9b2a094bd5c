/*
 * Adds a turn in proportion to the frame's length: at 90, a frame of 0.02 seconds adds 1.8
 * degrees.
 */
#include "core/ui/auto_rotate.h"

#include "engine/scene/node.h"
#include "engine/system/time.h"

namespace purrlo::core {

void AutoRotate::OnFrame() {
  GetNode().SetRotation(GetNode().Rotation() + rotateVector * Time::Delta());
}

}  // namespace purrlo::core
