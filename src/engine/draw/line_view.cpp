#include "engine/draw/line_view.h"

#include <algorithm>
#include <cmath>

namespace purrlo::engine {

// A sprite of an atlas cannot wrap round, so each repeat is a quad of its own.
void LineView::Paint(const Painter& painter) {
  const Vec2 way = (to - from) * kPixelsPerUnit;
  if (!sprite || repeats <= 0 || way == Vec2(0)) return;

  // In this space a repeat is one unit long, and the line runs from `start` to `end`.
  const float start = scroll - std::floor(scroll);
  const float end = start + repeats;
  const Vec2 along = way / repeats;
  const Vec2 across = glm::normalize(Vec2(-way.y, way.x)) * width * kPixelsPerUnit;
  const Vec2 origin = from * kPixelsPerUnit - along * start - across / 2.f;
  const Painter band = painter.Tinted(color).Within({along, across, origin});

  for (int index = 0; static_cast<float>(index) < end; ++index) {
    const Box tile{{index, 0}, {index + 1, 1}};
    const Box shown = tile.Intersection({{start, 0}, {end, 1}});
    band.Paint(sprite.GetPatch().Over(tile).Part(shown));
  }
}

}  // namespace purrlo::engine
