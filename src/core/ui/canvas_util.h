#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// Measures, once, how the screen differs from the design screen of 1080x1920, for the layouts that
// convert between screen pixels and canvas units, such as the room kept for the banner.
class CanvasUtil : public Component {
 public:
  // Shrunk, on screens wider than 9:16, to the share by which the screen is less tall.
  explicit CanvasUtil(std::vector<Ref<Node>> affectedByRatio = {})
      : affectedByRatio_(std::move(affectedByRatio)) {}

  // Measures unless that has been done. A later turn of the screen is not followed.
  void UpdateScale();

  // Canvas units per screen pixel. A canvas measures in design pixels, at least 1080x1920 and more
  // along whichever side of the screen is longer than the design's, so this is the width of the
  // design screen over the screen's on a tall screen, and the heights' ratio on a wide one.
  float ScaleFactor();
  // The screen's height to width, divided by the design screen's.
  float RatioScale();

 private:
  void OnCreate() override { UpdateScale(); }

  std::vector<Ref<Node>> affectedByRatio_;
  float scaleFactor_ = 1;
  float ratioScale_ = 1;
  bool isUpdated_ = false;
};

}  // namespace purrlo::core
