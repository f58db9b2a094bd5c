#pragma once

#include <optional>

#include "core/ui/canvas_util.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/ui/touch_area.h"

namespace purrlo::gameplay {

// Which half of the screen a panel covers.
enum class SwipeType { LEFT, RIGHT };

// One of the two touch panels, each over a half of the screen and its cat. It turns presses,
// drags and releases into the side's events, which the cat's movement and the rule that starts a
// song follow, and keeps the pointer that pressed each side. The first finger on a half owns it:
// the side counts as released only when that finger lifts, though every finger's drag moves the
// cat.
class CatSwipeControl : public TouchArea {
 public:
  // No pointer owns the panel.
  static constexpr int UnPressedID = -999;
  // Screen pixels of path beyond which a touch that began on the cat is a swipe.
  static constexpr float ABS_DELTA_MOVE_REQUIRED = 100;
  // Screen pixels between the cat's mouth and the rectangle over it, outward.
  static constexpr float kOffsetXFromCat = 25;

  // A drag step on that side, in canvas units.
  static inline Event<Vec2> OnPointerLeftMove;
  static inline Event<Vec2> OnPointerRightMove;
  static inline Event<> OnPointerLeftDown;
  static inline Event<> OnPointerRightDown;
  static inline Event<> OnPointerLeftUp;
  static inline Event<> OnPointerRightUp;

  // The pointer that last pressed the side, where it is now; none once it is released.
  static const std::optional<Pointer>& LeftTouch();
  static const std::optional<Pointer>& RightTouch();
  // While off, which the tutorial's overlay asks for, presses, drags and releases tell nothing.
  static bool IsInputEnabled();
  static void SetInputEnabled(bool isEnabled);

  struct Parts {
    SwipeType swipeType;
    core::CanvasUtil& canvasUtil;
    // On the canvas; kept over the cat between songs.
    Node& catInteractionRect;
    // Where this side's cat eats, in the world.
    Node& catMouth;
  };

  explicit CatSwipeControl(const Parts& parts);

  // The two panels know each other, so that a finger owns at most one.
  void SetOtherSwipe(CatSwipeControl& other) { otherSwipe = other; }
  SwipeType Type() const { return swipeType; }
  int RegisteredPointerID() const { return registeredPointerID; }

  // Once the scene's cats are known.
  void GetCatTransform();
  void UpdateRectPositionBasedOnCat();

 private:
  void OnActivate() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerMove(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

  bool IsLeft() const { return swipeType == SwipeType::LEFT; }
  std::optional<Pointer>& Touch();
  void OnGameStateChanged();

  // Whether a touch began on the cat, and whether it was a tap or a swipe. It only writes the log.
  void CheckPressOnCat(const Pointer& pointer);
  void CheckDragOverCat(const Pointer& pointer);
  void CheckReleaseOverCat();

  Ref<core::CanvasUtil> canvasUtil;
  SwipeType swipeType;
  Ref<CatSwipeControl> otherSwipe;
  int registeredPointerID = UnPressedID;
  Ref<Node> catInteractionRect;
  bool checkInteraction = false;
  bool isInteracting = false;
  bool touchCatOnDown = false;
  bool touchCatOnMove = false;
  float absSumDeltaMove = 0;
  Ref<Node> catTransform;
  float offsetXFromCat = kOffsetXFromCat;
};

}  // namespace purrlo::gameplay
