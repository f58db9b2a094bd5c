#pragma once

#include "engine/physics/triggers.h"
#include "engine/scene/node.h"

namespace purrlo::gameplay {

// Keeps a mouth's band a frame's fall of the food higher than where the food is bitten. Triggers
// meet what moved in the frame before, so without the lead a bite would come a frame after the
// food had reached the mouth; with it, the bite comes in the first frame that shows the food there.
class MouthBand : public Component {
 public:
  explicit MouthBand(BoxTrigger& band) : band_(band), restY_(band.offset.y) {}

 private:
  void OnLateFrame() override;

  BoxTrigger& band_;
  float restY_;
};

}  // namespace purrlo::gameplay
