#include "screens/tower/focus_band.h"

#include <algorithm>

namespace purrlo::screens {

float FocusDelta(const Node& target, const Node& upper, const Node& lower) {
  const float y = target.WorldPosition().y;
  const float top = upper.WorldPosition().y;
  const float bottom = lower.WorldPosition().y;
  float delta = 0;
  if (y > top) delta = top - y;
  if (y < bottom) delta = bottom - y;
  return delta;
}

void ScrollByPixels(ScrollView& view, float delta, float range, float seconds,
                    std::function<void()> onComplete) {
  Node& node = view.GetNode();
  const float pixels = node.Rect().OnScreen().Size().y;
  const float designPerPixel = pixels > 0 ? node.Rect().Size().y / pixels : 1;
  // Content that scrolls further lies higher on the screen.
  const float to = std::clamp(view.Scrolled() + delta * designPerPixel, 0.f, range);
  view.ScrollTo(to, seconds, Ease::OutQuad, std::move(onComplete));
}

}  // namespace purrlo::screens
