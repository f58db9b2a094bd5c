/*
 * Translates SDL's events into posts to Input and calls to Application. Pump empties the queue,
 * and Handle passes fingers, mouse and window events on to their own methods. Pointer positions
 * are turned from SDL's y down to y up on the way. Finger ids and the last mouse position are kept
 * between events.
 */
#include "engine/platform/event_pump.h"

#include "engine/system/application.h"

namespace purrlo::engine {

using Phase = PointerEvent::Phase;

EventPump::EventPump(Vec2 screenSize) : screenSize_(screenSize) {
  // Each would otherwise arrive a second time, dressed up as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL would otherwise swallow the click that gives the window its focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void EventPump::Pump() {
  // An input method that is left on would swallow the keys that play the game.
  if (Input::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
      return HandleFinger(Phase::Down, event.tfinger);
    case SDL_FINGERMOTION:
      return HandleFinger(Phase::Move, event.tfinger);
    case SDL_FINGERUP:
      return HandleFinger(Phase::Up, event.tfinger);
    case SDL_MOUSEMOTION:
      return HandleMouse(Phase::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons are dropped, both press and release.
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return HandleMouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                         event.button.x, event.button.y);
    case SDL_MOUSEWHEEL:
      // Takes place where the mouse was last seen by HandleMouse. preciseY keeps the fractions
      // that a smooth wheel or touchpad sends.
      return Input::Post(WheelEvent{mouse_, event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Goes by the key's name in the current layout, not by its place on the keyboard. Keys that
      // KeyNamed does not know are ignored.
      if (const auto key = KeyNamed(SDL_GetKeyName(event.key.keysym.sym))) {
        Input::Post(KeyEvent{*key, event.key.state == SDL_PRESSED});
      }
      return;
    case SDL_TEXTINPUT:
      return Input::Post(TextEvent{event.text.text});
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_QUIT:
      return Application::Quit();
    default:
      return;
  }
}

void EventPump::HandleFinger(Phase phase, const SDL_TouchFingerEvent& finger) {
  // Looks the finger up by device and finger together, as two devices may use the same finger id.
  // A known finger keeps its number; only a new one uses up nextFingerId_.
  const auto [known, isNew] =
      fingerIds_.try_emplace({finger.touchId, finger.fingerId}, nextFingerId_);
  if (isNew) ++nextFingerId_;
  // SDL gives fingers as shares of the window from 0 to 1: a y of 0.25 on a height of 800 becomes
  // 600.
  Input::Post(PointerEvent{phase, known->second, Vec2(finger.x, 1 - finger.y) * screenSize_});
  // Must follow the post, which reads the entry. A finger that comes down again gets a new number.
  if (phase == Phase::Up) fingerIds_.erase(known);
}

void EventPump::HandleMouse(Phase phase, int x, int y) {
  // Mouse positions are already in window units, so only y is flipped: 100 on a height of 600
  // becomes 500.
  mouse_ = {x, screenSize_.y - y};
  Input::Post(PointerEvent{phase, PointerEvent::kMouse, mouse_});
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Application::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Application::SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return Application::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    // A minimized window may come back maximized, so this ends the pause too.
    case SDL_WINDOWEVENT_MAXIMIZED:
      return Application::SetPaused(false);
    default:
      return;
  }
}

}  // namespace purrlo::engine
