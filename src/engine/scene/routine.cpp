/*
 * Keeps the started routines in one list per run and resumes each when its wait is over. A task
 * runs the innermost routine of its stack, then reads from the promise whether to pop it, push an
 * awaited one or wait. Stopping only cuts the tie to the owner, and FreeEnded releases the
 * coroutines later.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

#include "engine/base/erase_owned.h"
#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

// A started routine, with the routines that it awaits stacked on top of it.
class Task : public Tracked {
 public:
  Task(Lifetime owner, Routine routine) : owner_(owner) { stack_.push_back(std::move(routine)); }

  bool IsRunning() const { return owner_.IsAlive() && !stack_.empty(); }
  // The coroutines are freed later, since this may be called from inside one of them.
  void Stop() { owner_ = {}; }

  bool WaitsForEndOfFrame() const { return wait_.isForEndOfFrame; }
  bool IsDue() const {
    // Seconds(0.5) begun in frame 100 at game time 2.0 is due in frame 101 at the earliest, once
    // the clock reaches 2.5 less the tolerance.
    return !wait_.isForEndOfFrame && Time::Frame() > waitingSinceFrame_ &&
           Time::Now(wait_.clock) + Time::kTolerance >= dueAt_;
  }

  void RunToNextWait() {
    while (IsRunning()) {
      const Routine::Handle top = stack_.back().Coroutine();
      Resume(top);
      if (top.done()) {
        stack_.pop_back();
      } else if (top.promise().awaited) {
        // Takes ownership and clears the field, or the same routine would seem awaited again after
        // the next step.
        stack_.emplace_back(std::exchange(top.promise().awaited, {}));
      } else {
        BeginWait(top.promise().wait);
        return;
      }
    }
  }

 private:
  void Resume(Routine::Handle coroutine) {
    try {
      coroutine.resume();
    } catch (...) {
      // An exception ends the whole stack and reaches whoever resumed the task, not the awaiting
      // routine.
      Stop();
      throw;
    }
  }

  void BeginWait(const Wait& wait) {
    wait_ = wait;
    waitingSinceFrame_ = Time::Frame();
    dueAt_ = Time::Now(wait.clock) + wait.seconds;
  }

  Lifetime owner_;
  std::vector<Routine> stack_;
  Wait wait_;
  std::int64_t waitingSinceFrame_ = 0;
  double dueAt_ = 0;
};

PerRun<std::vector<std::unique_ptr<Task>>> tasks;

Task* FindTask(Lifetime life) {
  for (const auto& task : *tasks) {
    if (Lifetime(*task) == life) return task.get();
  }
  return nullptr;
}

void ResumeThose(bool (Task::*isReady)() const) {
  // By index, since a step may start more routines. Those have had their first step already.
  for (std::size_t i = 0, count = tasks->size(); i < count; ++i) {
    // The vector may grow during the step, but the task stays put behind its unique_ptr.
    Task& task = *(*tasks)[i];
    if ((task.*isReady)()) task.RunToNextWait();
  }
  Routines::FreeEnded();
}

}  // namespace

bool RunningRoutine::IsRunning() const {
  const Task* task = FindTask(task_);
  return task != nullptr && task->IsRunning();
}

void RunningRoutine::Stop() const {
  if (Task* task = FindTask(task_)) task->Stop();
}

RunningRoutine Routines::Start(Lifetime owner, Routine routine) {
  Task& task = *tasks->emplace_back(std::make_unique<Task>(owner, std::move(routine)));
  task.RunToNextWait();
  return RunningRoutine(task);
}

void Routines::FreeEnded() {
  EraseOwned(*tasks, [](const Task& task) { return !task.IsRunning(); });
}

void Routines::ResumeDue() {
  ResumeThose(&Task::IsDue);
}

void Routines::ResumeAtEndOfFrame() {
  ResumeThose(&Task::WaitsForEndOfFrame);
}

}  // namespace purrlo::engine
