#pragma once

#include <functional>
#include <vector>

#include "core/ui/flexible_size_ui.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace purrlo::core {

// Gives a row of buttons that fit their labels the width of the widest, as the result and pause
// screens want.
class UISizeEqualizer : public Component {
 public:
  // Frames to wait for the buttons, which measure in the first.
  static constexpr int kFramesToWait = 3;

  explicit UISizeEqualizer(std::vector<Ref<FlexibleSizeUI>> equalizedObjects)
      : equalizedObjects(std::move(equalizedObjects)) {}

  // Has each button measure, then sizes them all alike and calls `onComplete`, which may be empty.
  void ForceUpdate(std::function<void()> onComplete = {});
  bool AllObjectUpdated() const;

  std::vector<Ref<FlexibleSizeUI>> equalizedObjects;

 private:
  void Equalize();
  static Routine EqualizeLater(Ref<UISizeEqualizer> equalizer, std::function<void()> onComplete);
};

}  // namespace purrlo::core
