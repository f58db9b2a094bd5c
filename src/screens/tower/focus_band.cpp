#include "screens/tower/focus_band.h"

#include <algorithm>

namespace purrlo::screens {

float FocusDelta(const Node& target, const Node& upper, const Node& lower) {
  const float y = target.WorldPosition().y;
  const float top = upper.WorldPosition().y;
  const float bottom = lower.WorldPosition().y;
  // The top of what is brought into view matters more than its foot, which a panel may cover: a
  // floor keeps its name and its rosette in sight.
  if (top < bottom) return top - y;
  float delta = 0;
  if (y > top) delta = top - y;
  if (y < bottom) delta = bottom - y;
  return delta;
}

float ScrolledBy(const ScrollView& view, float delta, float range) {
  Node& node = view.GetNode();
  const float pixels = node.Rect().OnScreen().Size().y;
  const float designPerPixel = pixels > 0 ? node.Rect().Size().y / pixels : 1;
  // Content that scrolls further lies higher on the screen.
  return std::clamp(view.Scrolled() + delta * designPerPixel, 0.f, range);
}

void ScrollByPixels(ScrollView& view, float delta, float range, float seconds,
                    std::function<void()> onComplete) {
  view.ScrollTo(ScrolledBy(view, delta, range), seconds, Ease::OutQuad, std::move(onComplete));
}

}  // namespace purrlo::screens
