#pragma once

#include <optional>

#include "core/records/note_data.h"

namespace purrlo::notes {

// Where the lanes lie across the screen, in world units. Each cat has an outer and an inner lane
// around its lane point, `offset` apart, and a half lane between them; a screen wider than the
// design spreads the cats apart by `ratioShift` each way.
struct LanePositions {
  float one = 0;
  float two = 0;
  float three = 0;
  float four = 0;

  static LanePositions Of(float leftPointX, float middlePointX, float rightPointX, float offset,
                          float ratioShift);

  // Nothing for a note without a lane.
  std::optional<float> X(core::LaneType lane) const;
};

}  // namespace purrlo::notes
