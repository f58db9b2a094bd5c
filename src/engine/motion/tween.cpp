/*
 * Keeps the running tweens in one list that Tweens::Advance walks, then clears of those that are
 * no longer alive. A tween waits out its delay, calls its Begin once to get a Step, and hands that
 * Step the eased share until it finishes. Killing and finishing only mark a tween, so callbacks
 * may do either during a walk. The list owns the tweens, and a reference to one is good only until
 * it is erased.
 */
#include "engine/motion/tween.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/erase_owned.h"
#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

PerRun<std::vector<std::unique_ptr<Tween>>> tweens;

// By index, since a callback may start more tweens. Those are left for the next time.
template <typename Visit>
void ForEachTween(Visit visit) {
  // The tweens are held by pointer, so the one being visited stays put when the list grows.
  for (std::size_t i = 0, count = tweens->size(); i < count; ++i) visit(*(*tweens)[i]);
}

}  // namespace

Tween::Tween(Lifetime target, float seconds, Begin begin)
    : target_(target), begin_(std::move(begin)), seconds_(seconds), startFrame_(Time::Frame()) {}

Tween& Tween::Id(TweenId id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::Delay(float seconds) {
  delay_ = seconds;
  return *this;
}

Tween& Tween::Easing(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::RealTime() {
  clock_ = Clock::Real;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
  onComplete_ = std::move(onComplete);
  return *this;
}

bool Tween::IsAlive() const {
  const auto* object = std::get_if<Lifetime>(&id_);
  return !isOver_ && target_.IsAlive() && (object == nullptr || object->IsAlive());
}

void Tween::Advance() {
  if (!IsAlive() || isPaused_) return;
  // The time of the frame in which it was started had passed before it.
  if (Time::Frame() > startFrame_) elapsed_ += Time::Delta(clock_);

  // The tolerance lets a tween end in the frame that falls short of its end by a rounding error. A
  // length of 0 goes straight to Finish, so the division below never sees it.
  const double running = elapsed_ - delay_ + Time::kTolerance;
  if (running >= seconds_) {
    Finish();
  } else if (running >= 0) {
    Show(Eased(ease_, static_cast<float>((elapsed_ - delay_) / seconds_)));
  }
}

void Tween::Show(float share) {
  // Empties begin_ as it calls it, so the starting value is read once. Finish comes through here
  // too, so a tween completed during its delay still reads its start before it jumps to the end.
  if (begin_) step_ = std::exchange(begin_, nullptr)();
  if (step_) step_(share);
}

void Tween::Finish() {
  // Set before the callbacks, so that a Complete from inside one of them does not finish this
  // tween again.
  isOver_ = true;
  Show(1);
  if (onComplete_) onComplete_();
}

Tween& Tweens::Start(Lifetime target, float seconds, Tween::Begin begin) {
  return *tweens->emplace_back(std::make_unique<Tween>(target, seconds, std::move(begin)));
}

void Tweens::Kill(const TweenId& id) {
  ForEachTween([&](Tween& tween) { tween.isOver_ |= tween.id_ == id; });
}

void Tweens::Complete(const TweenId& id) {
  ForEachTween([&](Tween& tween) {
    if (tween.id_ == id && tween.IsAlive()) tween.Finish();
  });
}

void Tweens::Pause(const TweenId& id) {
  ForEachTween([&](Tween& tween) { tween.isPaused_ |= tween.id_ == id; });
}

void Tweens::Resume(const TweenId& id) {
  ForEachTween([&](Tween& tween) { tween.isPaused_ &= tween.id_ != id; });
}

void Tweens::Advance() {
  ForEachTween([](Tween& tween) { tween.Advance(); });
  // Erasing waits until the walk is over, since it would shift the indices.
  EraseOwned(*tweens, [](const Tween& tween) { return !tween.IsAlive(); });
}

}  // namespace purrlo::engine
