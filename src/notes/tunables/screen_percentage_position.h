#pragma once

namespace purrlo::notes {

// Something placed at the cats' share of the screen height, so that it lines up with them on any
// screen shape. The tunables hand every one in the scene the share when they wake.
class IScreenPercentagePosition {
 public:
  virtual ~IScreenPercentagePosition() = default;
  virtual void SetPosition(float catScreenPercentage) = 0;
};

}  // namespace purrlo::notes
