#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "engine/input/input.h"

namespace purrlo::engine {

// Turns the system's events into the engine's input and the application's notices.
class EventPump {
 public:
  explicit EventPump(Vec2 screenSize);

  void Pump();

 private:
  void Handle(const SDL_Event& event);
  void HandleFinger(PointerEvent::Phase phase, const SDL_TouchFingerEvent& finger);
  void HandleMouse(PointerEvent::Phase phase, int x, int y);
  static void HandleWindow(const SDL_WindowEvent& event);

  Vec2 screenSize_;
  Vec2 mouse_{0};
  // The system's numbers for fingers are long, and only unique on one device.
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingerIds_;
  int nextFingerId_ = 0;
};

}  // namespace purrlo::engine
