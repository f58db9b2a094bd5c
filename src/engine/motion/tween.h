#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "engine/base/lifetime.h"
#include "engine/motion/easing.h"
#include "engine/system/time.h"

namespace purrlo::engine {

// What a group of tweens is known by: a number, a text, or an object such as a node or a component.
// A tween that is known by an object also dies with that object.
using TweenId = std::variant<std::monostate, int, std::string, Lifetime>;

// One running change. Set it up in the expression that starts it, and keep no reference to it:
//
//   tween::Scale(node, 0.95f, 0.1f).Id(*this).RealTime().OnComplete([this] { Hide(); });
class Tween {
 public:
  // Is handed the eased share of the way.
  using Step = std::function<void(float)>;
  // Is called when the delay is over, which is when a tween reads the value it starts from.
  using Begin = std::function<Step()>;

  Tween(Lifetime target, float seconds, Begin begin);

  Tween& Id(TweenId id);
  Tween& Delay(float seconds);
  Tween& Easing(Ease ease);
  Tween& RealTime();
  Tween& OnComplete(std::function<void()> onComplete);

 private:
  friend class Tweens;

  bool IsAlive() const;
  void Advance();
  void Show(float share);
  void Finish();

  Lifetime target_;
  TweenId id_;
  Begin begin_;
  Step step_;
  std::function<void()> onComplete_;

  Ease ease_ = Ease::OutQuad;
  Clock clock_ = Clock::Game;
  float seconds_;
  float delay_ = 0;
  double elapsed_ = 0;
  std::int64_t startFrame_;
  bool isPaused_ = false;
  bool isOver_ = false;
};

// All running tweens, in the order in which they were started.
class Tweens {
 public:
  // The tween dies with `target`. Most callers want one of the functions of tweening.h.
  static Tween& Start(Lifetime target, float seconds, Tween::Begin begin);

  // Stops them where they are, without their completion.
  static void Kill(const TweenId& id);
  // Takes them to their end, with their completion.
  static void Complete(const TweenId& id);
  static void Pause(const TweenId& id);
  static void Resume(const TweenId& id);

  static void Advance();
};

}  // namespace purrlo::engine
