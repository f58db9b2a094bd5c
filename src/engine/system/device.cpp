#include "engine/system/device.h"

#include <algorithm>

#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

constexpr float kDesignDpi = 480;

PerRun<Device> device;

}  // namespace

Device& Device::Current() {
  return *device;
}

void Device::SetScreen(Vec2 size) {
  screenSize = size;
  dpi = kDesignDpi * DesignScale();
}

float Device::DesignScale() const {
  const Vec2 scale = screenSize / kDesignSize;
  return std::min(scale.x, scale.y);
}

}  // namespace purrlo::engine
