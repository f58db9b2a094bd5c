/*
 * Keeps a list of the active boxes, tests two of them for overlap in three axes and turns depth
 * and tilt into a node scale. Boxes enter and leave the list as they are activated and
 * deactivated, and the scale is set at the start and again late in each frame, after movement made
 * in OnFrame.
 */
#include "devtools/depth_box.h"

#include <algorithm>
#include <cmath>

#include "engine/base/per_run.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {
namespace {

struct State {
  std::vector<DepthBox*> active;
};
PerRun<State> state;

// The comparison is strict, so boxes that only touch do not meet.
bool Meet(float a, float b, float reach) {
  return std::abs(a - b) < reach;
}

}  // namespace

bool DepthBox::Overlaps(const DepthBox& other) const {
  const Vec2 here = GetNode().WorldPosition();
  const Vec2 there = other.GetNode().WorldPosition();
  // Half of both sizes together: widths 1 and 3 meet while their centres are less than 2 apart.
  const Vec2 reach = (size_ + other.size_) / 2.f;
  return Meet(here.x, there.x, reach.x) && Meet(here.y, there.y, reach.y) &&
         Meet(z, other.z, (depth_ + other.depth_) / 2);
}

Vec2 DepthBox::DrawnScale() const {
  // Nothing is drawn at the eye or behind it.
  const float distance = std::max(kViewerDistance - z, kViewerDistance / 100);
  // At z = -4 the distance is 8 and the scale 4 / 8 = 0.5; at z = 0 it is 1.
  const float shrink = kViewerDistance / distance;
  // A turn of 60 degrees halves the height, and the absolute value keeps it from flipping past 90.
  const float facing = std::abs(std::cos(Radians(turnAboutX)));
  return {shrink, shrink * facing};
}

const std::vector<DepthBox*>& DepthBox::Active() {
  return state->active;
}

void DepthBox::OnActivate() {
  state->active.push_back(this);
}

void DepthBox::OnDeactivate() {
  std::erase(state->active, this);
}

void DepthBox::Show() {
  GetNode().SetScale(DrawnScale());
}

}  // namespace purrlo::devtools
