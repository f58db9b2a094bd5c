#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace purrlo::driver {

class Simulation;

// A player who starts the song whenever it waits and steers the two cats with two fingers, one on
// each half of the screen, by touch events alone. It looks at the food falling toward each cat and
// drags the cat under the next piece, moving no faster than a thumb.
class AutoPlayer {
 public:
  // A thumb crosses a cat's half of the table in this many seconds at the most.
  static constexpr double kSweepSeconds = 0.1;
  // Seconds between the presses of both halves while the game waits for a start.
  static constexpr double kPressAgainSeconds = 0.2;

  explicit AutoPlayer(Simulation& game) : game_(game) {}

  // Touches for the frame to come.
  void BeforeFrame(double frameSeconds);
  // Lifts both fingers.
  void Stop();

 private:
  struct Thumb {
    int finger;
    bool isLeft;
    std::optional<Vec2> at;
  };

  void PressBoth();
  void LiftBoth();
  void Steer(Thumb& thumb, double frameSeconds);
  Vec2 HomeOf(const Thumb& thumb) const;

  Simulation& game_;
  Thumb left_{101, true, std::nullopt};
  Thumb right_{102, false, std::nullopt};
  double waitingFor_ = 0;
};

}  // namespace purrlo::driver
