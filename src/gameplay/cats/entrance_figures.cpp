/*
 * Plays an entrance animation once and then loops an idle, through one routine shared by both
 * figures.
 */
#include "gameplay/cats/entrance_figures.h"

#include "core/game_system.h"

namespace purrlo::gameplay {
namespace {

using core::GameSystem;
using core::LogLevel;

// Takes its names by value, so they last through the wait.
Routine EnterThenIdle(Ref<Skeleton> skeleton, std::string start, std::string idle) {
  skeleton->Play(start);
  co_await RealSeconds(skeleton->Duration(start));
  skeleton->Play(idle, {.loops = true});
}

}  // namespace

void CharacterIdleAction::StartAnim() {
  // Showing the figure again during its entrance would otherwise leave two routines, and the older
  // would cut the new entrance short with its idle.
  StopRoutines();
  StartRoutine(EnterThenIdle(skeleton_, animStart, animIdle));
}

void CharacterIdleAction::OnActivate() {
  GameSystem::Log("Incoming anim Started", LogLevel::Debug);
  StartAnim();
}

void CharacterIdleAction::OnDeactivate() {
  GameSystem::Log("Incoming anim Stopped", LogLevel::Debug);
  StopAnim();
}

void EndingAnimation::Show(float direction) {
  skeleton_.facing = direction;
  StopRoutines();
  StartRoutine(EnterThenIdle(skeleton_, animStart, animIdle));
}

}  // namespace purrlo::gameplay
