#include "gameplay/input/keyboard_thumbs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/pointer_router.h"
#include "gameplay/input/cat_lanes.h"

namespace purrlo::gameplay {
namespace {

using Phase = PointerEvent::Phase;

// World units within which a cat counts as in its lane.
constexpr float kLaneTolerance = 0.001f;
// Where on its panel a thumb presses, as shares of the panel, tried in this order until one
// reaches the panel and not a button over it: low and in the middle first, as a thumb would.
constexpr std::array<float, 3> kPressColumns{0.5f, 0.25f, 0.75f};
constexpr std::array<float, 7> kPressRows{0.2f, 0.35f, 0.5f, 0.65f, 0.8f, 0.1f, 0.9f};

void Post(Phase phase, int id, Vec2 position) {
  Input::Post(PointerEvent{phase, id, position});
}

}  // namespace

KeyboardThumbs::KeyboardThumbs(Side left, Side right, core::CanvasUtil& canvasUtil)
    : left_{kLeftThumbId, Key::A, Key::D, left.panel, left.cat},
      right_{kRightThumbId, Key::Left, Key::Right, right.panel, right.cat},
      canvasUtil_(canvasUtil) {}

// What is posted now is handed out at the start of the next frame, before this runs again, so
// each frame sees the panels and the cats as the last frame's keys left them.
void KeyboardThumbs::OnFrame() {
  Steer(left_);
  Steer(right_);
}

// A finger that is down when the panels go would otherwise stay down for good.
void KeyboardThumbs::OnDeactivate() {
  for (const Thumb* thumb : {&left_, &right_}) {
    if (IsDown(*thumb)) Lift(*thumb);
  }
}

void KeyboardThumbs::Steer(Thumb& thumb) {
  if (!thumb.panel || !thumb.cat) return;
  const bool isKeyed = Input::IsHeld(thumb.towardLeft) || Input::IsHeld(thumb.towardRight) ||
                       Input::IsHeld(Key::Space);
  if (isKeyed) thumb.isReturning = true;
  if (!isKeyed && IsSomeoneElsesSide(thumb)) thumb.isReturning = false;

  // Drags move a cat only while it is steered, so the lane waits for the song to go on.
  const bool isSteered = thumb.cat->IsCheckingMovement();
  const float gap = GapToLane(thumb);
  const bool isOffLane = std::abs(gap) > kLaneTolerance;
  const bool needsDrag = isSteered && thumb.isReturning && isOffLane;
  if (isSteered && !isKeyed && !isOffLane) thumb.isReturning = false;

  bool isDown = IsDown(thumb);
  if (!isDown && (isKeyed || needsDrag)) {
    isDown = Press(thumb);
    if (!isDown) return;
  }
  if (needsDrag) Drag(thumb, gap);
  if (isDown && !isKeyed) Lift(thumb);
}

float KeyboardThumbs::GapToLane(const Thumb& thumb) const {
  const CatMovement& cat = *thumb.cat;
  const bool towardLeft = Input::IsHeld(thumb.towardLeft);
  const bool towardRight = Input::IsHeld(thumb.towardRight);
  const CatLanes lanes = CatLanes::Of(cat.IsLeft());
  const float lane = towardLeft == towardRight ? lanes.middle
                     : towardLeft              ? lanes.left
                                               : lanes.right;
  const float wanted = std::max(cat.LeftLimit(), std::min(lane, cat.RightLimit()));
  return wanted - cat.TargetX();
}

// Like a finger, a thumb reaches its panel only where nothing else is over it.
bool KeyboardThumbs::Press(Thumb& thumb) {
  Node& panel = thumb.panel->GetNode();
  const Box area = panel.Rect().OnScreen();
  for (const float row : kPressRows) {
    for (const float column : kPressColumns) {
      const Vec2 point = area.At({column, row});
      if (PointerRouter::NodeAt(point) != &panel) continue;
      thumb.position = point;
      Post(Phase::Down, thumb.id, point);
      return true;
    }
  }
  return false;
}

// The panel turns screen pixels into canvas units and the cat turns those into world units, so
// the drag that covers the gap is the gap through both, backwards.
void KeyboardThumbs::Drag(Thumb& thumb, float gap) {
  const float worldPerPixel = thumb.cat->WorldUnitsPerDragUnit() * canvasUtil_->ScaleFactor();
  if (worldPerPixel == 0) return;
  thumb.position.x += gap / worldPerPixel;
  Post(Phase::Move, thumb.id, thumb.position);
}

void KeyboardThumbs::Lift(const Thumb& thumb) {
  Post(Phase::Up, thumb.id, thumb.position);
}

bool KeyboardThumbs::IsDown(const Thumb& thumb) {
  return std::ranges::any_of(Input::Touches(),
                             [&thumb](const Input::Touch& touch) { return touch.id == thumb.id; });
}

// A finger or the mouse pressed the side since the thumb did, and steers it now.
bool KeyboardThumbs::IsSomeoneElsesSide(const Thumb& thumb) {
  const bool isLeft = thumb.id == kLeftThumbId;
  const std::optional<Pointer>& touch =
      isLeft ? CatSwipeControl::LeftTouch() : CatSwipeControl::RightTouch();
  return touch && touch->id != thumb.id;
}

}  // namespace purrlo::gameplay
