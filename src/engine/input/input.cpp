/*
 * Queues what is posted, and hands it out in order when the engine calls Dispatch, once a frame.
 * The type of an event picks its Handle overload, which updates the shared state first and then
 * tells the listeners, so they see touches and keys as they are after the event.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

using Phase = PointerEvent::Phase;

// Queued among the events, so that it takes effect after those posted before it.
struct ReleaseEvent {};

struct State {
  std::vector<std::variant<InputEvent, ReleaseEvent>> posted;
  std::vector<Input::Touch> touches;
  std::set<Key> held;
  // Keys that went down in the latest Dispatch, without repeats and without those typed into
  // something.
  std::set<Key> pressed;
  Lifetime typing;
};
PerRun<State> state;

void Handle(const PointerEvent& event) {
  const auto touch = std::ranges::find(state->touches, event.id, &Input::Touch::id);
  const bool isDown = touch != state->touches.end();
  // Drops what does not fit the finger's state: a second Down, or a Move, Up or Cancel without a
  // Down, such as a mouse moving with no button held.
  if (isDown == (event.phase == Phase::Down)) return;

  if (event.phase == Phase::Down) {
    state->touches.push_back({event.id, event.position, true});
  } else if (event.phase == Phase::Move) {
    touch->position = event.position;
  } else {
    state->touches.erase(touch);
  }
  Input::OnPointer.Raise(event);
}

void Handle(const WheelEvent& event) {
  Input::OnWheel.Raise(event);
}

void Handle(const KeyEvent& event) {
  if (!event.isDown) {
    state->held.erase(event.key);
    return;
  }
  // A repeat finds the key already held, so it is not pressed anew, but OnKeyDown still hears it.
  const bool isNew = state->held.insert(event.key).second;
  if (isNew && !Input::IsTyping()) state->pressed.insert(event.key);
  Input::OnKeyDown.Raise(event.key);
}

void Handle(const TextEvent& event) {
  Input::OnText.Raise(event.text);
}

void Handle(ReleaseEvent) {
  state->held.clear();
  // Loops over a copy, because each Cancel erases its touch from the list.
  for (const Input::Touch& touch : std::vector(state->touches)) {
    Handle(PointerEvent{Phase::Cancel, touch.id, touch.position});
  }
}

void Handle(const InputEvent& event) {
  std::visit([](const auto& kind) { Handle(kind); }, event);
}

PointerEvent* LastPosted(int finger) {
  for (auto posted = state->posted.rbegin(); posted != state->posted.rend(); ++posted) {
    auto* event = std::get_if<PointerEvent>(std::get_if<InputEvent>(&*posted));
    if (event != nullptr && event->id == finger) return event;
  }
  return nullptr;
}

}  // namespace

const std::vector<Input::Touch>& Input::Touches() {
  return state->touches;
}

bool Input::WasPressed(Key key) {
  return state->pressed.contains(key);
}

bool Input::IsHeld(Key key) {
  // Keys are still recorded while typing, so one held throughout counts again once typing ends.
  return !IsTyping() && state->held.contains(key);
}

bool Input::IsTyping() {
  return state->typing.IsAlive();
}

void Input::SetTypingDuring(Lifetime lifetime) {
  OnTypingBegins.Raise();
  state->typing = lifetime;
}

void Input::Post(InputEvent event) {
  const auto* move = std::get_if<PointerEvent>(&event);
  if (move != nullptr && move->phase == Phase::Move) {
    PointerEvent* before = LastPosted(move->id);
    // Down, Move, Move becomes Down and one Move at the latest position. A Move whose finger last
    // posted a Down or Up is queued by itself, which keeps the order.
    if (before != nullptr && before->phase == Phase::Move) {
      before->position = move->position;
      return;
    }
  }
  state->posted.emplace_back(std::move(event));
}

void Input::ReleaseAll() {
  state->posted.emplace_back(ReleaseEvent());
}

void Input::Dispatch() {
  state->pressed.clear();
  for (Touch& touch : state->touches) touch.beganThisFrame = false;
  // The queue is emptied first, so what a listener posts waits for the next Dispatch.
  for (const auto& event : std::exchange(state->posted, {})) {
    std::visit([](const auto& kind) { Handle(kind); }, event);
  }
}

}  // namespace purrlo::engine
