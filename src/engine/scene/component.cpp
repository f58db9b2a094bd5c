/*
 * Takes a component through creation, activity and removal. SetEnabled and Remove change a flag
 * and call Settle, which compares the wanted state with the present one and runs only the hooks
 * between them.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/hooks.h"
#include "engine/scene/node.h"

namespace purrlo::engine {

void Component::SetEnabled(bool isEnabled) {
  isEnabled_ = isEnabled;
  if (node_ != nullptr) Settle();
}

void Component::Remove() {
  if (std::exchange(isRemoved_, true)) return;
  node_->lookUps_.clear();
  Hooks::DestroyLater(*this);
  Settle();
  StopRoutines();
  SetDestroyed(true);
}

RunningRoutine Component::StartRoutine(Routine routine) {
  if (!node_->IsActive() || isRemoved_) {
    Log::Warning("A routine cannot start on \"{}\", which is inactive", node_->Name());
    return {};
  }
  return Routines::Start(routineScope_, std::move(routine));
}

// Any hook may switch the node again, so the state is read afresh after each.
void Component::Settle() {
  const auto isInPlay = [this] { return node_->IsActive() && !isRemoved_; };
  // Only becoming active waits for a construction to end; becoming inactive does not.
  if (!isActive_ && isInPlay() && Hooks::Postpone(*node_)) return;

  if (isInPlay() && !std::exchange(isCreated_, true)) OnCreate();

  const bool shouldBeActive = isInPlay() && isEnabled_;
  // The flag changes before the hook runs, so a nested Settle sees the new state.
  if (std::exchange(isActive_, shouldBeActive) == shouldBeActive) return;
  if (shouldBeActive) {
    Hooks::Enlist(*this);
    OnActivate();
  } else {
    // Handlers added through Follow end before OnDeactivate runs.
    activeScope_.Renew();
    OnDeactivate();
  }
}

void Component::NotifyDestroyed() {
  isRemoved_ = true;
  if (std::exchange(isCreated_, false)) OnDestroy();
}

}  // namespace purrlo::engine
