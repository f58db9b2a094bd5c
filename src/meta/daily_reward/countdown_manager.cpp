/*
 * Drives the once-a-second tick as a chain: OnTick calls the listeners, then schedules itself as a
 * delayed call. The listener list and the counting flag are kept per run. Adding a listener does
 * not start the chain; StartCounting does.
 */
#include "meta/daily_reward/countdown_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/motion/tweening.h"

namespace purrlo::meta {
namespace {

struct State {
  std::vector<CountdownListener*> listeners;
  bool isCounting = false;
};
PerRun<State> state;

std::string TimerId() {
  return std::string(CountdownManager::kTimerId);
}

}  // namespace

void CountdownManager::AddListener(CountdownListener& listener) {
  std::vector<CountdownListener*>& listeners = state->listeners;
  if (std::ranges::find(listeners, &listener) == listeners.end()) listeners.push_back(&listener);
}

void CountdownManager::RemoveListener(CountdownListener& listener) {
  std::erase(state->listeners, &listener);
}

void CountdownManager::StartCounting() {
  // A second pass here would begin a second chain, and listeners would be called twice a second.
  if (std::exchange(state->isCounting, true)) return;
  OnTick();
}

void CountdownManager::StopCounting() {
  state->isCounting = false;
  // The pending delayed call carries this id, so killing it is what breaks the chain.
  Tweens::Kill(TimerId());
}

bool CountdownManager::IsCounting() {
  return state->isCounting;
}

void CountdownManager::OnTick() {
  // By position over the live list, read again at each step: a listener may add or remove
  // listeners during its own tick.
  const std::vector<CountdownListener*>& listeners = state->listeners;
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    if (listeners[i] != nullptr) listeners[i]->OnTick();
  }
  tween::After(ThisRun(), kTickSeconds, OnTick).RealTime().Id(TimerId());
}

}  // namespace purrlo::meta
