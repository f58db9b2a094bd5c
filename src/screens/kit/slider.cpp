/*
 * Builds a slider from a track, a fill and a knob, and hands the last two to the Slider component
 * on the outer node.
 */
#include "screens/kit/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"

namespace purrlo::screens::kit {
namespace {

constexpr float kTrackHeight = 48;
// The knob stands over the ends of the track, where the finger finds it.
constexpr float kTrackInset = 44;

}  // namespace

Slider& AddSlider(Node& parent, std::string name, const Slider::Range& range) {
  Node& node = parent.AddChild(std::move(name));
  node.Rect().SetAnchors({anchor::kLeft, anchor::kRight}).SetHeight(kSmallestControl);
  // The height is given to the rect above and again here, for a parent that lays out its children
  // as a stack.
  node.Add<StackItem>(StackItem::Options{.size = {0, kSmallestControl}});

  Node& track = node.AddChild("Track");
  // Both anchors lie at mid-height, so margins of -24 above and below make the track 48 high.
  track.Rect()
      .SetAnchors({anchor::kLeft, anchor::kRight})
      .SetMargins({kTrackInset, -kTrackHeight / 2, kTrackInset, -kTrackHeight / 2});
  Outlined(track, "ui/pill", kCream);
  Node& fill = track.AddChild("Fill");
  Outlined(fill, "ui/pill", kPink);

  // The knob comes after the fill so that it lies over it.
  Node& knob = track.AddChild("Knob");
  knob.Rect().Place(anchor::kCenter, {0, 0}, {0, 0});
  knob.Add<Image>("ui/knob").SetNativeSize();
  return node.Add<Slider>(knob, &fill, range);
}

}  // namespace purrlo::screens::kit
