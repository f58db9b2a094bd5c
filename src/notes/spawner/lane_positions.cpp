/*
 * Turns three reference points across the screen into four lane positions and answers where a lane
 * lies, half lanes included.
 */
#include "notes/spawner/lane_positions.h"

namespace purrlo::notes {

LanePositions LanePositions::Of(float leftPointX, float middlePointX, float rightPointX,
                                float offset, float ratioShift) {
  // With points -5, 0 and 5, offset 1 and ratioShift 0.5, the lanes lie at -4.5, -1.5, 1.5 and
  // 4.5, and One_half falls at -3.
  return {.one = leftPointX + offset - ratioShift,
          .two = middlePointX - offset - ratioShift,
          .three = middlePointX + offset + ratioShift,
          .four = rightPointX - offset + ratioShift};
}

std::optional<float> LanePositions::X(core::LaneType lane) const {
  switch (lane) {
    case core::LaneType::One:
      return one;
    case core::LaneType::One_half:
      return (one + two) / 2;
    case core::LaneType::Two:
      return two;
    case core::LaneType::Three:
      return three;
    case core::LaneType::Three_half:
      return (three + four) / 2;
    case core::LaneType::Four:
      return four;
    case core::LaneType::None:
      break;
  }
  return std::nullopt;
}

}  // namespace purrlo::notes
