#pragma once

#include <memory>

#include "core/queues/queue_action.h"

namespace purrlo::core {

// Runs interface steps that must not overlap one after another, in the order they were queued:
// one queue for the home screen and one for the tower. The queues last for the whole run.
class QueueManager {
 public:
  // With `autoStart`, a step that finds its queue empty starts at once, inside this call.
  static void AddActionToQueue(const std::shared_ptr<QueueAction>& action, bool autoStart);
  static void AddActionToBuildingQueue(const std::shared_ptr<QueueAction>& action, bool autoStart);
  static std::size_t HomeQueueLength();
  static std::size_t BuildingQueueLength();
  // Drops the tower's steps unstarted and unfinished, as the tower's scene goes.
  static void ClearBuildingQueue();

 private:
  static void Add(bool isHome, const std::shared_ptr<QueueAction>& action, bool autoStart);
};

}  // namespace purrlo::core
