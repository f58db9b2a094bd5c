#pragma once

#include "engine/base/geometry.h"

namespace purrlo::screens {

// Which side of its target an introduction writes its message on. The values are those that the
// callers pass, so their order must not change.
enum class MessagePosition {
  ScreenCenter = 0,
  TopLeft = 1,
  TopRight = 2,
  BottomLeft = 3,
  BottomRight = 4,
  Left = 5,
  Right = 6,
  Above = 7,
  Below = 8,
};

// The way from the target to the message, x to the right and y up; none for ScreenCenter.
Vec2 GetOffsetVector(MessagePosition position);

// Where the pointing paw stands: its tip, and the way it points from the message at the hole, in
// degrees anticlockwise from the right.
struct PointerPlace {
  Vec2 tip{0};
  float degrees = 0;
};

// The message's box: `gap` beside the hole on the asked side, or above it across the middle of the
// room for ScreenCenter, and always inside the room. Where the room pushes it onto the hole, it
// moves to the nearest other side that keeps the hole clear.
Box PlaceMessage(const Box& hole, Vec2 size, MessagePosition position, const Box& room, float gap);

// The paw at the edge of the hole that faces the message, its tip `reach` inside the hole.
PointerPlace PlacePointer(const Box& hole, const Box& message, float reach);

}  // namespace purrlo::screens
