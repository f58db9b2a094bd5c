#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/input/key.h"

namespace purrlo::engine {

// Positions are screen pixels from the bottom left.
struct PointerEvent {
  // A cancelled touch ends without counting as a tap.
  enum class Phase { Down, Move, Up, Cancel };
  static constexpr int kMouse = -1;

  Phase phase;
  int id;
  Vec2 position;
};

struct WheelEvent {
  Vec2 position;
  float notches;  // Away from the player is positive.
};

// A key that is held down repeats its event.
struct KeyEvent {
  Key key;
  bool isDown;
};

struct TextEvent {
  std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

// Fingers and keys. The window, the driver and the tests all post here, and what they post is
// handed out at the start of the next frame.
class Input {
 public:
  struct Touch {
    int id;
    Vec2 position;
    bool beganThisFrame;
  };

  // Every touch begins with one Down, and ends with one Up or Cancel. It moves once a frame at
  // the most, so that the length of a step does not depend on how often the device reports.
  static inline Event<const PointerEvent&> OnPointer;
  static inline Event<const WheelEvent&> OnWheel;
  static inline Event<Key> OnKeyDown;
  static inline Event<const std::string&> OnText;

  static const std::vector<Touch>& Touches();
  // Both are false while something is being typed into.
  static bool WasPressed(Key key);
  static bool IsHeld(Key key);

  static bool IsTyping();
  // Whatever was being typed into before hears of it, and stops.
  static inline Event<> OnTypingBegins;
  static void SetTypingDuring(Lifetime lifetime);

  static void Post(InputEvent event);
  // Lets go of every finger and key, whose release will not be heard of once the focus is gone.
  static void ReleaseAll();
  static void Dispatch();
};

}  // namespace purrlo::engine
