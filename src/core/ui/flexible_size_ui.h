#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace purrlo::core {

// Gives a button the width of its label, within bounds. A label too long for the widest button
// shrinks its type instead. It measures a frame after it is asked to, once the label has been
// laid out.
//
// The label, the "modifier", is a node below the button with a Label and a horizontal
// FitToContent that keeps the node as wide as its text.
class FlexibleSizeUI : public Component {
 public:
  struct Sizes {
    // Of the button, in design pixels.
    float minSize = 0;
    float maxSize = 0;
    // What the button adds to the label's width.
    float margin = 0;
  };

  FlexibleSizeUI(Node& modifier, const Sizes& sizes);

  // Measures again, and switches the node on for it.
  void ForceUpdate();
  // Measures again now if the node is switched on, else when it next is.
  void UpdateSize();
  // Measures, unless that has been done since the last request.
  void CheckUpdate();
  // With automatic sizing the label keeps its width and its type shrinks to fit; without, the
  // label takes its text's width at its own size.
  void SetAutoSize(bool enabled);

  // The button's width.
  float Size() const { return currentSize_; }
  void SetSize(float size);

  float minSize;
  float maxSize;
  float margin;
  // The smallest type that automatic sizing may shrink to: the smallest of the look.
  float autoSizeMinFontSize = 36;
  // Measure each time it becomes active.
  bool updateOnStart = true;
  // Measured since the last request. A caller clears it to ask for a new measurement.
  bool isUpdated = false;

 private:
  void OnCreate() override;
  void OnActivate() override;

  void Measure();
  void Fit();
  static Routine MeasureNextFrame(Ref<FlexibleSizeUI> flexible);

  Ref<Node> modifier_;
  Ref<Label> modifierText_;
  Ref<FitToContent> modifierFitter_;
  float currentSize_ = 0;
  float originalFontSize_ = 0;
  RunningRoutine measuring_;
};

}  // namespace purrlo::core
