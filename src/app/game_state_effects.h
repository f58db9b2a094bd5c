#pragma once

#include "core/states/state_effects.h"

namespace purrlo::app {

// What the floors above the core do around a change of state, in the order the state machine
// calls for.
class GameStateEffects : public core::StateEffects {
 public:
  void BeforeHome(bool resetGame, core::GameState from) override;
  void AfterHome(bool resetGame) override;
  void AfterActionPhase() override;
  void AfterPlaying() override;
  void BeforeRestart() override;
  void OnSongEnd() override;
  int LivesLeft() override;
  double PlayingTime() override;
  double AudioTime() override;
};

}  // namespace purrlo::app
