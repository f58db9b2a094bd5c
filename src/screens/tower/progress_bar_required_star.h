#pragma once

#include <algorithm>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace purrlo::screens {

// The bar of stars toward a locked floor.
class ProgressBarRequiredStar : public Component {
 public:
  explicit ProgressBarRequiredStar(Image& progressBar) : progressBar_(progressBar) {}

  void SetProgress(float progress) { progressBar_->fill = std::clamp(progress, 0.f, 1.f); }
  float Progress() const { return progressBar_->fill; }

 private:
  Ref<Image> progressBar_;
};

}  // namespace purrlo::screens
