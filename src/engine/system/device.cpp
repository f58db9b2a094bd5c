/*
 * Keeps the description of the current device, and derives its scale and dpi from the screen size.
 */
#include "engine/system/device.h"

#include <algorithm>
#include <ctime>

#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

constexpr float kDesignDpi = 480;

PerRun<Device> device;

}  // namespace

Device& Device::Current() {
  return *device;
}

std::chrono::minutes Device::LocalUtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset includes daylight saving if that holds now: 7200 seconds become 120 minutes.
  return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

void Device::SetScreen(Vec2 size) {
  screenSize = size;
  // DesignScale reads screenSize, so the size is set first. At half the design size this gives 480
  // * 0.5 = 240.
  dpi = kDesignDpi * DesignScale();
}

float Device::DesignScale() const {
  const Vec2 scale = screenSize / kDesignSize;
  // The smaller ratio keeps both sides within the screen: of 0.5 and 0.75, it is 0.5.
  return std::min(scale.x, scale.y);
}

}  // namespace purrlo::engine
