#pragma once

namespace purrlo::engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InQuart,
  OutQuart,
  InOutSine,
  OutBack,  // Overshoots a little, and settles.
  Hold,     // Stays at the start until the very end.
};

// How far along the way a motion is after the share `t` of its time.
float Eased(Ease ease, float t);

}  // namespace purrlo::engine
