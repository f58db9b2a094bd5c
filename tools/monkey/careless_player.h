#pragma once

#include <cstdint>
#include <string>

#include "driver/simulation.h"
#include "engine/base/random.h"

namespace purrlo::monkey {

// A careless, impatient player: taps whatever shows and anywhere else, drags, puts several fingers
// down at once, presses back, leaves the game and comes back, lets a frame hang, plays a little,
// and shuts the game down, cleanly or not. The same seed does the same things.
class CarelessPlayer {
 public:
  CarelessPlayer(driver::Simulation& game, std::uint64_t seed, bool isAdmin);

  // Does one thing, and says what, so that a failure can be told again.
  std::string Act();
  // The last act wiped progress on purpose, through the developer's tools.
  bool HasResetProgress() const { return hasResetProgress_; }
  // Simulated seconds that the last act took, restarts aside.
  double LastSeconds() const { return lastSeconds_; }

 private:
  std::string TapSomething();
  std::string TapAnywhere();
  std::string Drag();
  std::string ManyFingers();
  std::string PressBack();
  std::string LeaveAndReturn();
  std::string Stall();
  std::string Idle();
  std::string PlayABit();
  std::string Restart(bool isClean);

  Vec2 AnyPoint();
  // Remembers whether a touch there lands on one of the developer's resets.
  void NoteResetAt(Vec2 point);

  driver::Simulation& game_;
  engine::Random random_;
  bool isAdmin_;
  bool hasResetProgress_ = false;
  double lastSeconds_ = 0;
};

}  // namespace purrlo::monkey
