#pragma once

#include <functional>
#include <optional>

#include "core/single_instance.h"
#include "engine/base/ref.h"
#include "engine/input/input.h"

namespace purrlo::gameplay {

// Sorts the fingers on the screen into one for each cat, by whether they lie in the left touch
// area of the home and in-game canvas. It is kept for a way of steering that follows whole
// touches; nothing reads its two slots yet.
class InputManager : public core::SingleInstance<InputManager> {
 public:
  // `findLeftArea` names the canvas's left area once there is one.
  InputManager(bool newMovement, std::function<Node*()> findLeftArea)
      : newMovement(newMovement), findLeftArea_(std::move(findLeftArea)) {}

  // The touch that each slot holds, by its id, while that touch lasts.
  std::optional<int> LeftCatTouch() const { return Held(leftCatTouch); }
  std::optional<int> RightCatTouch() const { return Held(rightCatTouch); }

  bool newMovement;

 private:
  void OnCreate() override { Register(); }
  void OnFrame() override;

  static const Input::Touch* Find(const std::optional<int>& slot);
  static std::optional<int> Held(const std::optional<int>& slot);
  bool IsInLeftArea(const Input::Touch& touch) const;
  void ResolveDoubleAssignment();
  void Assign(const Input::Touch& touch);

  std::function<Node*()> findLeftArea_;
  Ref<Node> firstTouchArea_left;
  std::optional<int> leftCatTouch;
  std::optional<int> rightCatTouch;
};

}  // namespace purrlo::gameplay
