#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/touch_area.h"

namespace purrlo::engine {

// Lets the player slide a content node that is longer than its own, along one axis and in real
// time. Distances are in design pixels, from the top or the left.
class ScrollView : public TouchArea {
 public:
  // Elastic ends can be pulled past, and spring back.
  enum class Ends { Elastic, Clamped };

  ScrollView(Node& content, int axis) : content_(content), axis_(axis) {}

  Node& Content() const { return *content_; }
  int Axis() const { return axis_; }

  // From 0 to Range(), and beyond while an end is stretched.
  float Scrolled() const;
  float Range() const;
  // Stops whatever moved it.
  void SetScrolled(float distance);
  // The completion also runs when a finger or the wheel cuts the motion short, but not when the
  // game sends the view elsewhere.
  void ScrollTo(float distance, float seconds, Ease ease, std::function<void()> onComplete = {});

  // 0 with the content's left or bottom end in view, and 1 with its right or top end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);

  Ends ends = Ends::Elastic;
  // Whether the player may scroll it. The game always may.
  bool isScrollable = true;

 private:
  void OnFrame() override;
  void OnDeactivate() override;

  bool CatchesPress() override;
  bool WantsDrag(const Pointer& pointer) override;
  bool OnWheel(float notches) override;
  void OnDragStart(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

  void TrackSpeed(float seconds);
  void Coast(float seconds);
  // Returns the completion of the ScrollTo that it has stopped, if any.
  std::function<void()> Halt();
  void MoveContent(float distance);
  // How far past an end a distance lies: below 0 before the start, above 0 after the end.
  float Overshoot(float distance) const;
  float Along(const Pointer& pointer) const;

  Ref<Node> content_;
  int axis_;
  float speed_ = 0;
  std::optional<int> finger_;
  float grip_ = 0;  // The distance that the finger would have pulled it to at Along() = 0.
  float lastScrolled_ = 0;
  Scope glide_;
  std::function<void()> onGlideEnd_;
};

// A clipped child that fills `parent`, with a content node as broad as itself. Whoever fills the
// content gives it its length.
ScrollView& AddScrollView(Node& parent, std::string name, int axis);

}  // namespace purrlo::engine
