#include "gameplay/input/input_manager.h"

#include <algorithm>

#include "core/game_system.h"

namespace purrlo::gameplay {
namespace {

using core::GameSystem;
using core::LogLevel;

}  // namespace

void InputManager::OnFrame() {
  if (!newMovement) return;
  if (!firstTouchArea_left && findLeftArea_) {
    if (Node* area = findLeftArea_()) firstTouchArea_left = *area;
  }
  const std::vector<Input::Touch>& touches = Input::Touches();
  if (touches.empty()) return;
  ResolveDoubleAssignment();
  for (const Input::Touch& touch : touches) Assign(touch);
}

const Input::Touch* InputManager::Find(const std::optional<int>& slot) {
  if (!slot) return nullptr;
  const std::vector<Input::Touch>& touches = Input::Touches();
  const auto found = std::ranges::find(touches, *slot, &Input::Touch::id);
  return found != touches.end() ? &*found : nullptr;
}

// A slot whose touch has ended is empty.
std::optional<int> InputManager::Held(const std::optional<int>& slot) {
  return Find(slot) != nullptr ? slot : std::nullopt;
}

bool InputManager::IsInLeftArea(const Input::Touch& touch) const {
  Node* area = firstTouchArea_left.Get();
  return area != nullptr && area->HasRect() && area->Rect().Contains(touch.position);
}

void InputManager::ResolveDoubleAssignment() {
  const Input::Touch* left = Find(leftCatTouch);
  const Input::Touch* right = Find(rightCatTouch);
  if (left == nullptr || right == nullptr || left->id != right->id) return;
  if (IsInLeftArea(*right)) {
    GameSystem::Log("Cancel Right touch", LogLevel::Debug);
    rightCatTouch.reset();
  } else if (!IsInLeftArea(*left)) {
    GameSystem::Log("Cancel Left touch", LogLevel::Debug);
    leftCatTouch.reset();
  }
}

// A new touch goes to the side it lies on. One that lasts takes a slot that has become empty,
// unless the other slot holds it.
void InputManager::Assign(const Input::Touch& touch) {
  const bool isLeft = IsInLeftArea(touch);
  if (touch.beganThisFrame) {
    (isLeft ? leftCatTouch : rightCatTouch) = touch.id;
    return;
  }
  if (!Held(leftCatTouch) && isLeft && Held(rightCatTouch) != touch.id) leftCatTouch = touch.id;
  if (!Held(rightCatTouch) && !isLeft && Held(leftCatTouch) != touch.id) rightCatTouch = touch.id;
}

}  // namespace purrlo::gameplay
