#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// A box of the world that also stands at a depth, for the few things of the developer's scene that
// fly away from the viewer. Its node keeps x and y; `z` counts toward the viewer, as x to the right
// and y up make it, and 0 is the screen's plane. The node is drawn smaller the further it stands
// behind that plane, and flatter the further it is turned about x from facing the viewer.
class DepthBox : public Component {
 public:
  // World units from the viewer's eye to the screen's plane.
  static constexpr float kViewerDistance = 4;

  // `size` across and up, in world units at full size, and `depth` along z.
  DepthBox(Vec2 size, float depth) : size_(size), depth_(depth) {}

  float z = 0;
  // Degrees about x; 0 faces the viewer.
  float turnAboutX = 0;

  // Both boxes' extents meet along every axis, depth too.
  bool Overlaps(const DepthBox& other) const;
  // What the box's node is scaled by, for its distance and its turn.
  Vec2 DrawnScale() const;

  // The boxes that are active now.
  static const std::vector<DepthBox*>& Active();

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStart() override { Show(); }
  void OnLateFrame() override { Show(); }

  void Show();

  Vec2 size_;
  float depth_;
};

}  // namespace purrlo::devtools
