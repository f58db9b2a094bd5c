#pragma once

#include "core/ui/canvas_util.h"
#include "engine/base/ref.h"
#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "gameplay/input/cat_movement.h"
#include "gameplay/input/cat_swipe_control.h"

namespace purrlo::gameplay {

// A keyboard in place of two thumbs. A and D hold the left cat in its left or right lane, the
// arrow keys the right cat, and with neither key a cat goes back to its middle lane; Space presses
// both halves, which is how a song starts. Each side is a finger of its own that presses its
// panel and drags it as far as the lane is away, so the keys go the way every touch goes: through
// the panels, at whatever sensitivity, and beside the mouse or real fingers.
class KeyboardThumbs : public Component {
 public:
  // Beyond any finger that the window or a script gives.
  static constexpr int kLeftThumbId = -1'000'001;
  static constexpr int kRightThumbId = -1'000'002;

  struct Side {
    CatSwipeControl& panel;
    CatMovement& cat;
  };

  KeyboardThumbs(Side left, Side right, core::CanvasUtil& canvasUtil);

 private:
  struct Thumb {
    int id;
    Key towardLeft;
    Key towardRight;
    Ref<CatSwipeControl> panel;
    Ref<CatMovement> cat;
    Vec2 position{0};
    // The keys have let go, and the cat is still to be taken back to its middle lane.
    bool isReturning = false;
  };

  void OnFrame() override;
  void OnDeactivate() override;

  void Steer(Thumb& thumb);
  // World units from where the cat is going to where the keys want it.
  float GapToLane(const Thumb& thumb) const;
  bool Press(Thumb& thumb);
  void Drag(Thumb& thumb, float gap);
  static void Lift(const Thumb& thumb);
  static bool IsDown(const Thumb& thumb);
  static bool IsSomeoneElsesSide(const Thumb& thumb);

  Thumb left_;
  Thumb right_;
  Ref<core::CanvasUtil> canvasUtil_;
};

}  // namespace purrlo::gameplay
