#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace purrlo::devtools {

// The developers' frame rate: the frames of the last quarter of a second of real time, as frames
// a second, so that a pause or a slowed game does not change what it reads.
class FrameRateMonitor : public Component {
 public:
  // Real seconds over which the frames are counted.
  static constexpr double kSpanSeconds = 0.25;

  explicit FrameRateMonitor(Label& text) : text(text) {}

 private:
  void OnActivate() override;
  void OnFrame() override;

  Label& text;
  int frames_ = 0;
  // From the first frame after the readout shows.
  std::optional<double> spanStart_;
};

}  // namespace purrlo::devtools
