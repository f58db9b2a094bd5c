#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// Gives `area` the rectangle that `sprite` covers when it is drawn with its pivot on the origin of
// the area's parent, which is a point: how the tower's taps find its pictures.
inline void CoverSprite(Node& area, const Sprite& sprite) {
  const Box bounds = sprite.Bounds();
  area.Rect()
      .SetAnchors({anchor::kCenter, anchor::kCenter})
      .SetPivot(anchor::kBottomLeft)
      .SetOffset(bounds.min)
      .SetSize(bounds.Size());
}

}  // namespace purrlo::screens
