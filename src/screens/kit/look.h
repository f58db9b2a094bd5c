#pragma once

#include "engine/base/color.h"
#include "engine/ui/label.h"

// The colours and the type that every screen shares.
namespace purrlo::screens::kit {

constexpr Color kInk = Color::Hex(0x43283c);
constexpr Color kCream = Color::Hex(0xfff6e5);
constexpr Color kPaper = Color::Hex(0xfffdf7);
constexpr Color kCaramel = Color::Hex(0xd98a45);
constexpr Color kPink = Color::Hex(0xff7fa5);
constexpr Color kTeal = Color::Hex(0x35b8a6);
constexpr Color kSun = Color::Hex(0xffc83d);
constexpr Color kLilac = Color::Hex(0x9b86e8);
constexpr Color kRed = Color::Hex(0xf2545b);

constexpr float kSmallestText = 36;

constexpr TextStyle OnPaper(float size) {
  return {.size = size, .minSize = kSmallestText, .color = kInk};
}

constexpr TextStyle OverRoom(float size, Color color = kWhite) {
  return {.size = size,
          .minSize = kSmallestText,
          .color = color,
          .outline = 4 + size / 16,
          .outlineColor = kInk};
}

}  // namespace purrlo::screens::kit
