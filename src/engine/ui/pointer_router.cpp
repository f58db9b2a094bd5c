/*
 * Finds the node under a pointer and delivers presses, moves, drags, taps and wheel turns to touch
 * areas. Route keeps one Finger per pointer id until it is released or cancelled. A press goes to
 * the areas on the hit node, while drags and the wheel are offered from that node up through its
 * parents. Once an area takes the drag, the finger can no longer tap. Nodes and areas are kept as
 * Refs and tested before use, because they can go away between events.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <map>

#include "engine/base/per_run.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/system/device.h"

namespace purrlo::engine {
namespace {

// How far a finger may slip and still tap, in design pixels.
constexpr float kTapSlop = 24;

// The search stops at the first active canvas on each branch. TopmostAt covers what lies below it,
// so the sorting of a nested canvas has no effect here.
void CollectCanvases(Node& node, std::vector<Canvas*>& canvases) {
  if (Canvas* canvas = node.GetActive<Canvas>()) {
    canvases.push_back(canvas);
    return;
  }
  for (Node* child : node.ActiveChildren()) CollectCanvases(*child, canvases);
}

std::vector<TouchArea*> ActiveAreas(const Node& node) {
  std::vector<TouchArea*> areas = node.GetAll<TouchArea>();
  std::erase_if(areas, [](const TouchArea* area) { return !area->IsActive(); });
  return areas;
}

Node* TopmostAt(Node& node, Vec2 point) {
  const Group* group = node.GetActive<Group>();
  if (group != nullptr && !group->takesTouches) return nullptr;
  const bool isInside = node.Rect().Contains(point);
  if (!isInside && node.GetActive<Clip>() != nullptr) return nullptr;

  const std::vector<Node*>& children = node.ActiveChildren();
  // Later siblings are tried first, and children before their parent. A child may be hit outside
  // its parent's rectangle unless the parent has an active Clip.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Node* hit = TopmostAt(**child, point)) return hit;
  }
  // A node without an active area lets the touch fall through to whatever is tried next.
  return isInside && !ActiveAreas(node).empty() ? &node : nullptr;
}

bool HasGoneFar(const Pointer& pointer) {
  return glm::length(pointer.Travel()) > kTapSlop * Device::Current().DesignScale();
}

// Inside the rectangle the distance travelled does not matter, but the node must still be the
// topmost hit. Outside it, the slop decides.
bool IsStillOn(Node& node, const Pointer& pointer) {
  // A button that shrinks as it is pressed may leave a finger at its edge behind.
  if (!node.Rect().Contains(pointer.position)) return !HasGoneFar(pointer);
  return PointerRouter::NodeAt(pointer.position) == &node;
}

template <typename Question>
TouchArea* FirstUpFrom(Node* node, Question answersTrue) {
  for (; node != nullptr; node = node->Parent()) {
    for (TouchArea* area : ActiveAreas(*node)) {
      if (answersTrue(*area)) return area;
    }
  }
  return nullptr;
}

}  // namespace

struct PointerRouter::Finger {
  Pointer pointer;
  Ref<Node> node;
  // Those that have had Down and not yet Up.
  std::vector<Ref<TouchArea>> holders;
  // Those of them that took taps at the press.
  std::vector<Ref<TouchArea>> tappable;
  Ref<TouchArea> dragger;
  bool hasDragged = false;

  // A holder that has been hidden meanwhile is told too, so that none is left thinking it is held.
  void Tell(void (TouchArea::*notice)(const Pointer&)) const {
    for (const Ref<TouchArea>& area : holders) {
      if (area) (*area.*notice)(pointer);
    }
  }
};

Node* PointerRouter::NodeAt(Vec2 point) {
  std::vector<Canvas*> canvases;
  CollectCanvases(Scenes::Root(), canvases);
  std::ranges::stable_sort(canvases, {}, &Canvas::sorting);
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (Node* hit = TopmostAt((*canvas)->GetNode(), point)) return hit;
  }
  return nullptr;
}

void PointerRouter::Connect() {
  Input::OnPointer.Listen(ThisRun(), Route);
  Input::OnWheel.Listen(ThisRun(), [](const WheelEvent& wheel) {
    FirstUpFrom(NodeAt(wheel.position),
                [&](TouchArea& area) { return area.OnWheel(wheel.notches); });
  });
}

void PointerRouter::Route(const PointerEvent& event) {
  static PerRun<std::map<int, Finger>> fingers;
  Finger& finger = (*fingers)[event.id];
  if (event.phase == PointerEvent::Phase::Down) {
    finger.pointer = {.id = event.id, .position = event.position, .pressPosition = event.position};
    Press(finger);
    return;
  }
  // The closing position is handled as a move first, so that Release judges the tap and ends the
  // drag at the place where the finger left.
  if (event.position != finger.pointer.position) Move(finger, event.position);
  if (event.phase == PointerEvent::Phase::Move) return;
  Release(finger, event.phase == PointerEvent::Phase::Up);
  fingers->erase(event.id);
}

void PointerRouter::Press(Finger& finger) {
  Node* node = NodeAt(finger.pointer.position);
  finger.node = node;
  OnPress.Raise(node);
  if (node == nullptr) return;

  if (TouchArea* catcher = FirstUpFrom(node, [](TouchArea& area) { return area.CatchesPress(); })) {
    BeginDrag(finger, *catcher);
    return;
  }
  for (TouchArea* area : ActiveAreas(*node)) {
    finger.holders.emplace_back(area);
    if (area->TakesTaps()) finger.tappable.emplace_back(area);
  }
  finger.Tell(&TouchArea::OnPointerDown);
}

void PointerRouter::Move(Finger& finger, Vec2 position) {
  Pointer& pointer = finger.pointer;
  pointer.delta = position - std::exchange(pointer.position, position);
  for (const Ref<TouchArea>& area : finger.holders) {
    if (area && area->IsActive()) area->OnPointerMove(pointer);
  }

  // A drag that nobody has taken is offered again on each later move, so an area may still take it
  // once the direction suits.
  if (HasGoneFar(pointer) && !finger.hasDragged) {
    const auto wantsIt = [&](TouchArea& area) { return area.WantsDrag(pointer); };
    if (TouchArea* taker = FirstUpFrom(finger.node.Get(), wantsIt)) BeginDrag(finger, *taker);
  }
  if (finger.dragger && finger.dragger->IsActive()) finger.dragger->OnDrag(pointer);
}

void PointerRouter::BeginDrag(Finger& finger, TouchArea& area) {
  finger.dragger = area;
  finger.hasDragged = true;
  // Areas on the pressed node let go when another node takes the drag. Clearing them keeps Release
  // from sending a second OnPointerUp.
  if (&area.GetNode() != finger.node.Get()) {
    finger.Tell(&TouchArea::OnPointerUp);
    finger.holders.clear();
  }
  area.OnDragStart(finger.pointer);
}

void PointerRouter::Release(Finger& finger, bool mayTap) {
  // Decided before any notice goes out, since a handler of OnPointerUp or OnDragEnd may move or
  // hide the node.
  const bool isTap =
      mayTap && !finger.hasDragged && finger.node && IsStillOn(*finger.node, finger.pointer);
  finger.Tell(&TouchArea::OnPointerUp);
  if (finger.dragger) finger.dragger->OnDragEnd(finger.pointer);
  if (!isTap) return;
  for (const Ref<TouchArea>& area : finger.tappable) {
    if (area && area->IsActive() && area->TakesTaps()) area->OnTap(finger.pointer);
  }
}

}  // namespace purrlo::engine
