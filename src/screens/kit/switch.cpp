#include "screens/kit/switch.h"

#include <cmath>

#include "core/sound/toggle_sfx.h"
#include "engine/system/time.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "screens/kit/shapes.h"

namespace purrlo::screens::kit {
namespace {

constexpr float kKnobSize = 84;
constexpr float kKnobInset = 16;
// How quickly the knob closes on its place: the share of the way left after a second.
constexpr float kKnobLagPerSecond = 1e-6f;

// Slides the knob to the side that the switch is on. It follows the switch rather than its
// event, because a quiet change raises none.
class SwitchKnob : public Component {
 public:
  SwitchKnob(Toggle& toggle, Node& knob) : toggle_(toggle), knob_(knob) {}

 private:
  void OnStart() override { Place(1); }
  void OnLateFrame() override { Place(1 - std::pow(kKnobLagPerSecond, Time::Delta(Clock::Real))); }

  void Place(float share) {
    if (!toggle_ || !knob_) return;
    const float travel = (GetNode().Rect().Size().x - kKnobSize) / 2 - kKnobInset;
    const float target = toggle_->IsOn() ? travel : -travel;
    const Vec2 offset = knob_->Rect().Offset();
    knob_->Rect().SetOffset({offset.x + (target - offset.x) * share, offset.y});
  }

  Ref<Toggle> toggle_;
  Ref<Node> knob_;
};

}  // namespace

Toggle& AddSwitch(Node& parent, std::string name, bool isOn) {
  Node& node = parent.AddChild(std::move(name));
  node.Rect().Place(anchor::kCenter, {0, 0}, kSwitchSize);
  node.Add<StackItem>(StackItem::Options{.size = kSwitchSize});
  Outlined(node, "ui/pill", kCream);

  Node& on = node.AddChild("On");
  Outlined(on, "ui/pill", kTeal);

  Node& knob = node.AddChild("Knob");
  knob.Rect().Place(anchor::kCenter, {0, 0}, Vec2(kKnobSize));
  Outlined(knob, "ui/pill", kPaper);

  auto& toggle = node.Add<Toggle>(&on, isOn);
  node.Add<SwitchKnob>(toggle, knob);
  node.Add<core::ToggleSfx>(toggle, AudioClip::Packaged("audio/sfx/toggle.mp3"));
  return toggle;
}

}  // namespace purrlo::screens::kit
