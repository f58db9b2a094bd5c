/*
 * Draws a ring out of plain discs laid over one another, each later one covering the middle of
 * those before it. The caller gets the fill and the label back and moves the progress through
 * them.
 */
#include "screens/popups/progress_ring.h"

#include "engine/ui/stack.h"
#include "screens/kit/look.h"

namespace purrlo::screens {
namespace {

// Its outer width, the ink around it, and the hole in its middle.
constexpr float kRingSize = 300;
constexpr float kRingRim = 8;
constexpr float kRingHole = 190;
constexpr float kPercentageText = 64;
// Below the ring, which is heavier than the text above it.
constexpr float kFootRoom = 16;

Image& AddDisc(Node& parent, std::string name, float size, Color color) {
  Node& disc = parent.AddChild(std::move(name));
  disc.Rect().Place(anchor::kCenter, {0, 0}, Vec2(size));
  return disc.Add<Image>("ui/disc", color);
}

}  // namespace

ProgressRing AddProgressRing(Node& body) {
  Node& ring = body.AddChild("Ring");
  ring.Add<StackItem>(StackItem::Options{.size = {0, kRingSize + kFootRoom}});
  Node& middle = ring.AddChild("Middle");
  // Leaves out the foot room, so the discs centre on the upper 300 of the row's 316.
  middle.Rect().Fill({0, 0, 0, kFootRoom});

  AddDisc(middle, "Rim", kRingSize, kit::kInk);
  const float track = kRingSize - 2 * kRingRim;
  AddDisc(middle, "Track", track, kit::kCream);
  // The track is 300 - 2 * 8 = 284 wide and the hole's rim 190 + 2 * 8 = 206, which leaves a
  // coloured band of 39. The fill has the track's size, so cream shows wherever it has not
  // reached.
  Image& fill = AddDisc(middle, "Fill", track, kit::kPink);
  fill.fillFrom = FillFrom::ClockwiseFromTop;
  Node& holeRim = AddDisc(middle, "HoleRim", kRingHole + 2 * kRingRim, kit::kInk).GetNode();
  AddDisc(holeRim, "Hole", kRingHole, kit::kPaper);

  Node& text = middle.AddChild("Percentage");
  text.Rect().Place(anchor::kCenter, {0, 0}, Vec2(kRingHole));
  Label& percentage = text.Add<Label>("", kit::OnPaper(kPercentageText));
  return {fill, percentage};
}

}  // namespace purrlo::screens
