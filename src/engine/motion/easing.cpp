/*
 * Turns a share of time into a share of the way, with a formula for each curve and both ends
 * pinned beforehand.
 */
#include "engine/motion/easing.h"

#include <cmath>
#include <numbers>

namespace purrlo::engine {

float Eased(Ease ease, float t) {
  constexpr float kBackPull = 1.70158f;  // Overshoots by a tenth.
  if (t <= 0) return 0;
  // Hold gets its jump to 1 here, since its own case returns 0.
  if (t >= 1) return 1;

  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1 - left * left * left * left;
    case Ease::InOutSine:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::OutBack:
      // Halfway, `left` is 0.5 and this gives 1 + 0.25 * (1.70158 - 1.35079), about 1.088, already
      // beyond the goal.
      return 1 + left * left * (kBackPull - (kBackPull + 1) * left);
    case Ease::Hold:
      return 0;
  }
  return t;
}

}  // namespace purrlo::engine
