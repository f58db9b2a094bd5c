/*
 * Keeps two first-in, first-out queues in which the step at work stays at the head until it
 * finishes. Add hooks each step's finish to Finish, which takes the step out and starts the new
 * head, so the queue moves on without being polled.
 */
#include "core/queues/queue_manager.h"

#include <algorithm>
#include <deque>

#include "core/game_system.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace purrlo::core {
namespace {

using Queue = std::deque<std::shared_ptr<QueueAction>>;

struct State {
  Queue home;
  Queue building;
};
PerRun<State> state;

Queue& QueueOf(bool isHome) {
  return isHome ? state->home : state->building;
}

// The home queue writes its listings straight to the log, the tower's at the debug level.
void Trace(bool isHome, const std::string& line) {
  if (isHome) {
    Log::Error("{}", line);
  } else {
    GameSystem::Log(line, LogLevel::Debug);
  }
}

void Finish(bool isHome, const QueueAction& finished) {
  // The queue may hold the step's last reference, which goes with it.
  const std::string name = finished.Name();
  GameSystem::Log("Action finished, remove from Queue:" + name, LogLevel::Debug);
  Queue& queue = QueueOf(isHome);
  // Searched by address, since ForceFinish can come from a step that is not at the head or has
  // already left. The head is then started below as usual, and OnStart ignores it if it is already
  // running.
  const auto place = std::ranges::find_if(
      queue, [&finished](const auto& action) { return action.get() == &finished; });
  if (place != queue.end()) queue.erase(place);
  if (queue.empty()) return;
  Trace(isHome, "Start next action in Queue:" + name);
  // A copy of the pointer, because the step may finish inside OnStart and be erased from the queue
  // while it still runs.
  const std::shared_ptr<QueueAction> next = queue.front();
  next->OnStart();
}

}  // namespace

void QueueManager::Add(bool isHome, const std::shared_ptr<QueueAction>& action, bool autoStart) {
  GameSystem::Log("Add Action to Queue:" + action->Name(), LogLevel::Debug);
  Queue& queue = QueueOf(isHome);
  queue.push_back(action);
  for (const auto& waiting : queue) Trace(isHome, "In queue: " + waiting->Name());
  // Set before OnStart, as a step may finish while starting. The plain pointer avoids a cycle: a
  // shared one would make the step own itself.
  action->onFinish_ = [isHome, finished = action.get()] { Finish(isHome, *finished); };
  // A size of 1 means that the new step is alone. A second one makes it 2 and waits for Finish.
  // Without `autoStart`, a lone step stays unstarted until its owner calls OnStart.
  if (autoStart && queue.size() == 1) {
    GameSystem::Log("Start first action in Queue:" + action->Name(), LogLevel::Debug);
    action->OnStart();
  }
}

void QueueManager::AddActionToQueue(const std::shared_ptr<QueueAction>& action, bool autoStart) {
  Add(true, action, autoStart);
}

void QueueManager::AddActionToBuildingQueue(const std::shared_ptr<QueueAction>& action,
                                            bool autoStart) {
  Add(false, action, autoStart);
}

std::size_t QueueManager::HomeQueueLength() {
  return state->home.size();
}

std::size_t QueueManager::BuildingQueueLength() {
  return state->building.size();
}

void QueueManager::ClearBuildingQueue() {
  // A dropped step that is still held elsewhere keeps its hook; if it finishes later, Finish no
  // longer finds it and erases nothing.
  state->building.clear();
}

}  // namespace purrlo::core
