// What a cat does while it waits: now and then one of its idle actions, and, for a cat that has
// one, its own special action every other time.

#include <algorithm>

#include "core/states/states_manager.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "gameplay/cats/character_animation.h"

namespace purrlo::gameplay {

std::string CharacterAnimation::RunAction() {
  const bool hasSpecialAction = data_ && !data_->specialAction.empty();
  std::string action;
  // SetSkin raises the flag for a character with a special action, so the calls then run special,
  // random, special, random.
  if (hasSpecialAction && showSpecialAction_) {
    action = data_->specialAction;
    showSpecialAction_ = false;
  } else {
    if (!names_.idleActions.empty()) action = Random::ForLooks().Pick(names_.idleActions);
    // Raised even if there was no idle action to pick, so the next call plays the special one.
    if (hasSpecialAction) showSpecialAction_ = true;
  }
  if (!action.empty()) ActiveCharacter().Play(action);
  return action;
}

void CharacterAnimation::StartSingleAction() {
  if (actionRunning_) return;
  currentCoroutine_ = StartRoutine(SingleAction(*this));
}

Routine CharacterAnimation::SingleAction(Ref<CharacterAnimation> view) {
  view->actionRunning_ = true;
  const std::string action = view->RunAction();
  co_await RealSeconds(view->GetDuration(action));
  // A cancelled routine never gets here, which is why StopAction and IdlePlaying clear the flag
  // themselves.
  view->actionRunning_ = false;
  view->LoopBody(view->names_.idleStart);
}

void CharacterAnimation::StopAction() {
  // IdleActionLoop does not set this flag, so a loop running by itself is not stopped here.
  if (!actionRunning_) return;
  StopRunning();
  IdleStart();
  actionRunning_ = false;
}

void CharacterAnimation::StartIdleAction() {
  // Tested before the stop, so a cat without idle actions keeps the routine it is running.
  if (names_.idleActions.empty()) return;
  StopRunning();
  if (GetNode().IsActive()) currentCoroutine_ = StartRoutine(IdleActionLoop(*this));
}

Routine CharacterAnimation::IdleActionLoop(Ref<CharacterAnimation> view) {
  co_await RealSeconds(view->idleActionDelay);
  while (true) {
    // The state is read once a round. After a break the loop is over, and StartIdleAction must be
    // called again.
    const bool isIdle = view->IsIdleState();
    if (!isIdle) break;
    const std::string action = view->RunAction();
    const float seconds = view->GetDuration(action);
    co_await RealSeconds(seconds);
    view->LoopBody(view->names_.idleStart);
    // The interval counts from start to start: at 15, a 4 second action leaves a gap of 11. One of
    // 14.5 would leave 0.5, which is raised to 1.
    const float gap = std::max(view->idleActionInterval - seconds, kLeastIdleActionGapSeconds);
    co_await RealSeconds(gap);
  }
}

bool CharacterAnimation::IsIdleState() const {
  const core::StatesManager* states = core::StatesManager::Instance();
  return states != nullptr &&
         std::ranges::find(idleStates, states->GAMESTATE()) != idleStates.end();
}

}  // namespace purrlo::gameplay
