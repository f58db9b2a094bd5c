#pragma once

#include "core/states/game_state.h"

namespace purrlo::core {

// What a change of state sets off on the floors above, in the order that the state machine calls
// for. app/ plugs the floors in; until then each does nothing.
class StateEffects {
 public:
  virtual ~StateEffects() = default;

  // Before Home is asked for, whether or not it is then accepted. `from` is the state until now.
  virtual void BeforeHome(bool /*resetGame*/, GameState /*from*/) {}
  virtual void AfterHome(bool /*resetGame*/) {}
  virtual void AfterActionPhase() {}
  virtual void AfterPlaying() {}
  // Before Restart is asked for, whether or not it is then accepted.
  virtual void BeforeRestart() {}
  // The song has ended, just before the game asks for Complete.
  virtual void OnSongEnd() {}
  virtual int LivesLeft() { return 0; }
  // The song's recorded playing time and the position of its sound, in seconds.
  virtual double PlayingTime() { return 0; }
  virtual double AudioTime() { return 0; }
};

}  // namespace purrlo::core
