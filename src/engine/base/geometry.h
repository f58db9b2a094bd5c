#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

#include "engine/base/namespace.h"

// In the world, on a canvas and on the screen alike, y points up and angles turn anticlockwise.
namespace purrlo::engine {

using Vec2 = glm::vec2;

// The screen that all art and every layout is drawn for.
constexpr Vec2 kDesignSize{1080, 1920};
// Design pixels in one world unit: the design screen is ten units wide.
constexpr float kPixelsPerUnit = 108;

constexpr float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

// An upright rectangle.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  // (0, 0) is the bottom left corner and (1, 1) the top right.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Contains(const Box& other) const { return Contains(other.min) && Contains(other.max); }
  bool Overlaps(const Box& other) const { return !Intersection(other).IsEmpty(); }

  Box Intersection(const Box& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  Box Union(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Box Inset(const Insets& by) const {
    return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)};
  }

  bool operator==(const Box&) const = default;
};

// Takes points from one space into another: where the two axes and the origin land.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  // Scales, then turns, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 turn{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
  }
  static Affine Scaling(Vec2 scale) { return From({0, 0}, 0, scale); }
  static Affine Moving(Vec2 by) { return From(by, 0, {1, 1}); }

  Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& first) const {
    return {Direction(first.xAxis), Direction(first.yAxis), *this * first.origin};
  }

  // The upright box around the transformed one.
  Box operator*(const Box& box) const {
    const Vec2 size = glm::abs(xAxis * box.Size().x) + glm::abs(yAxis * box.Size().y);
    return Box::Around(*this * box.Center(), size);
  }

  // What has been scaled to nothing takes every point back to its origin.
  Affine Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return Scaling({0, 0});
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

constexpr Affine kDesignToUnits{{1 / kPixelsPerUnit, 0}, {0, 1 / kPixelsPerUnit}};

}  // namespace purrlo::engine
