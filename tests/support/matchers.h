/*
 * Lets GoogleTest compare and print positions, boxes and pixel colours, with small tolerances for
 * rounding.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/base/geometry.h"
#include "engine/draw/pixels.h"

namespace glm {

// It stands in the namespace of its type, because GoogleTest finds PrintTo by argument-dependent
// lookup.
inline void PrintTo(const vec2& vector, std::ostream* out) {
  *out << '(' << vector.x << ", " << vector.y << ')';
}

}  // namespace glm

namespace purrlo::engine {

inline void PrintTo(const Box& box, std::ostream* out) {
  *out << testing::PrintToString(box.min) << " to " << testing::PrintToString(box.max);
}

}  // namespace purrlo::engine

namespace purrlo::test {

constexpr float kCloseEnough = 0.01f;

MATCHER_P2(IsAt, x, y, "") {
  return glm::distance(arg, Vec2(x, y)) < kCloseEnough;
}

MATCHER_P4(Spans, left, bottom, right, top, "") {
  return glm::distance(arg.min, Vec2(left, bottom)) < kCloseEnough &&
         glm::distance(arg.max, Vec2(right, top)) < kCloseEnough;
}

// Of a Pixel, against 0xrrggbb.
MATCHER_P(LooksLike, rgb, "") {
  // The mask keeps the lowest byte of the shifted colour. For 0x336699, green is 0x3366 & 0xff =
  // 0x66, so 0x63 to 0x69 pass.
  const auto isClose = [](int shown, int wanted) { return std::abs(shown - (wanted & 0xff)) <= 3; };
  return isClose(arg.r, rgb >> 16) && isClose(arg.g, rgb >> 8) && isClose(arg.b, rgb);
}

}  // namespace purrlo::test
