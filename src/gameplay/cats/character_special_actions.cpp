/*
 * Dresses the nap figure, then plays its settling animation once and its sleeping loop after it.
 */
#include "gameplay/cats/character_special_actions.h"

namespace purrlo::gameplay {

bool CharacterSpecialActions::HasSkin(std::string_view skinName) const {
  return skeleton_.GetRig().FindSkin(skinName) != nullptr;
}

bool CharacterSpecialActions::SetSkin(std::string_view skinName, float scaleX) {
  // Both tests come before the facing changes, so a refused skin leaves the figure turned as it
  // was.
  if (!HasSkin(skinName) || !skeleton_.SetSkin(skinName)) return false;
  skeleton_.facing = scaleX;
  return true;
}

void CharacterSpecialActions::Relax() {
  // Ends an earlier sequence, whose wait could otherwise run out and start the sleeping loop while
  // the cat is still settling.
  StopRoutines();
  StartRoutine(RelaxSequence(*this));
}

Routine CharacterSpecialActions::RelaxSequence(Ref<CharacterSpecialActions> actions) {
  actions->skeleton_.Play(actions->animIdleToRelax);
  const float settling = actions->GetDuration(actions->animIdleToRelax);
  co_await RealSeconds(settling);
  actions->skeleton_.Play(actions->animRelax, {.loops = true});
}

}  // namespace purrlo::gameplay
