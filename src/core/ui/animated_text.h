#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace purrlo::core {

// A label in a box, which runs back and forth when its text is wider than the box, so that a long
// song name can be read whole. A text that fits sits still, aligned as the box wants.
//
// The label is a child of the box and keeps its width to its text, with a FitToContent.
class AnimatedText : public Component {
 public:
  enum class Alignment { Center, Left, Right };

  AnimatedText(Label& label, Node& box) : label_(label), box_(box) {}

  // The only call that callers need. The text is measured in the next frame, when it has been laid
  // out, or when the component is next active.
  void SetText(std::string text);

  // The steps of SetText.
  void SetAlignment(Alignment alignment);
  void MoveLeft();
  void MoveRight();
  void StartChecking();

  Alignment defaultAlignment = Alignment::Left;
  // Design pixels per second, and how far inside the box's edges each run ends.
  float speed = 50;
  float margin = 20;

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  // Its tweens die with it.
  TweenId Id() const { return Lifetime(*this); }
  void Measure();
  void Run(float toX, bool isLeftward);
  static Routine MeasureNextFrame(Ref<AnimatedText> text);

  Ref<Label> label_;
  Ref<Node> box_;
  // How much wider than the box the label is.
  float offset_ = 0;
  bool checkingOnActive_ = false;
  bool tweenRunning_ = false;
};

}  // namespace purrlo::core
