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
constexpr float kBodyText = 48;
constexpr float kTitleText = 68;
constexpr float kButtonText = 52;
// A score to be read from across the room.
constexpr float kScoreText = 128;

// Sizes in design pixels.
constexpr float kGap = 32;
// No control is smaller to the finger than this.
constexpr float kSmallestControl = 116;
constexpr float kButtonHeight = 132;
constexpr float kButtonWidth = 340;
constexpr float kDialogWidth = 900;
constexpr float kDialogPadding = 56;
constexpr float kDialogTitleHeight = 96;

// The band at the top of the screen where the home canvas names the song, below the corner
// buttons. A window that shows with the name keeps out of it.
constexpr float kSongNameTop = 290;
constexpr float kSongNameHeight = 110;
constexpr float kBelowSongName = kSongNameTop + kSongNameHeight + kGap;

// What lies behind a pop-up.
constexpr Color kDim = Color::Hex(0x43283c).WithAlpha(0.55f);

// What a button does, told by its colour.
enum class Tone {
  Go,          // teal: play, confirm, owned
  Quiet,       // paper: cancel, close
  Navigation,  // lilac: menus, videos
  Coins,       // sun: prices
  Warning,     // red
  Shop,        // pink: the shop, where the treats are
};

constexpr TextStyle OnPaper(float size) {
  return {.size = size, .minSize = kSmallestText, .color = kInk};
}

// Second lines on paper: a song's title under a heading, a hint under a question.
constexpr TextStyle SoftOnPaper(float size) {
  return {.size = size, .minSize = kSmallestText, .color = kInk.WithAlpha(0.75f)};
}

// The same type set from the left: a label beside an icon, or before a control.
constexpr TextStyle FromTheLeft(TextStyle style) {
  style.align = anchor::kLeft;
  return style;
}

constexpr TextStyle OverRoom(float size, Color color = kWhite) {
  return {.size = size,
          .minSize = kSmallestText,
          .color = color,
          .outline = 4 + size / 16,
          .outlineColor = kInk};
}

}  // namespace purrlo::screens::kit
