#pragma once

#include <cstdint>

#include "engine/base/namespace.h"

namespace purrlo::engine {

// Red, green, blue and opacity, each from 0 to 1. White unless told otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }
  bool operator==(const Color&) const = default;
};

constexpr Color kWhite{};
constexpr Color kBlack{0, 0, 0};

}  // namespace purrlo::engine
