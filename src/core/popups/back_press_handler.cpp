/*
 * Keeps a per-run list of listeners in order of registration and gives Escape to the last one
 * whose owner is alive. OnFrame sees the key and calls PressBack, which asks Top for that
 * listener. Entries hold plain pointers, so DropEnded runs before AddListener searches the list
 * and before Top reads its end.
 */
#include "core/popups/back_press_handler.h"

#include <algorithm>
#include <vector>

#include "engine/input/input.h"

namespace purrlo::core {
namespace {

struct Entry {
  IBackPressListener* listener;
  Lifetime owner;
};

struct State {
  std::vector<Entry> listeners;
};
PerRun<State> state;

void DropEnded() {
  std::erase_if(state->listeners, [](const Entry& entry) { return !entry.owner.IsAlive(); });
}

}  // namespace

void BackPressHandler::AddListener(IBackPressListener& listener, Lifetime owner) {
  DropEnded();
  if (std::ranges::find(state->listeners, &listener, &Entry::listener) != state->listeners.end()) {
    return;
  }
  state->listeners.push_back({&listener, owner});
}

void BackPressHandler::RemoveListener(const IBackPressListener& listener) {
  std::erase_if(state->listeners,
                [&listener](const Entry& entry) { return entry.listener == &listener; });
}

IBackPressListener* BackPressHandler::Top() {
  DropEnded();
  return state->listeners.empty() ? nullptr : state->listeners.back().listener;
}

void BackPressHandler::PressBack() {
  IBackPressListener* top = Top();
  // A Popup removes itself through Hide and returns false; the removal here serves listeners that
  // return true and leave it to the handler.
  if (top != nullptr && top->OnBackPress()) RemoveListener(*top);
}

void BackPressHandler::OnFrame() {
  if (Input::WasPressed(Key::Escape)) PressBack();
}

}  // namespace purrlo::core
