/*
 * Advances the clocks once a frame: BeginFrame takes the real seconds that have passed and sets
 * the times and steps that the other methods return until the next frame. Game time is real time
 * multiplied by the scale. The Smoother evens out small differences between steps, and carries
 * what it holds back into later ones.
 */
#include "engine/system/time.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

class Smoother {
 public:
  double Smooth(double seconds) {
    owed_ += seconds;
    // A hitch is not jitter: spreading it out would keep the picture behind the music.
    const bool isHitch = std::abs(owed_ - typical_) > typical_ * kJitterShare;
    if (isHitch) {
      // One long frame leaves the typical step alone; a second hitch in a row replaces it.
      // wasHitch_ starts as true, so the very first step is adopted at once.
      if (std::exchange(wasHitch_, true)) typical_ = seconds;  // The frame rate has changed.
      return Pay(owed_);
    }
    wasHitch_ = false;
    typical_ += (seconds - typical_) * kEasing;
    // With a typical step of 0.010 and nothing owed, a step of 0.012 moves typical_ to 0.0102 and
    // pays 0.01038. The other 0.00162 stay owed.
    return Pay(typical_ + (owed_ - typical_) * kEasing);
  }

 private:
  static constexpr double kJitterShare = 0.4;
  static constexpr double kEasing = 0.1;

  double Pay(double seconds) {
    // Smoothing can pay ahead and leave owed_ below zero. A step is never negative, so the rest
    // waits for later frames.
    seconds = std::max(seconds, 0.0);
    owed_ -= seconds;
    return seconds;
  }

  double typical_ = 0;
  double owed_ = 0;
  bool wasHitch_ = true;
};

struct State {
  double game = 0;
  double real = 0;
  float gameDelta = 0;
  float realDelta = 0;
  float smoothDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  Smoother smoother;
};
PerRun<State> state;

}  // namespace

double Time::Now(Clock clock) {
  return clock == Clock::Game ? state->game : state->real;
}

float Time::Delta(Clock clock) {
  return clock == Clock::Game ? state->gameDelta : state->realDelta;
}

float Time::SmoothDelta() {
  return state->smoothDelta;
}

std::int64_t Time::Frame() {
  return state->frame;
}

float Time::Scale() {
  return state->scale;
}

void Time::SetScale(float scale) {
  // At 0 the game clock stands still while the real one runs on.
  state->scale = std::max(scale, 0.f);
}

void Time::BeginFrame(double realSeconds) {
  State& time = *state;
  const double gameSeconds = realSeconds * time.scale;
  ++time.frame;
  time.real += realSeconds;
  time.game += gameSeconds;
  time.realDelta = static_cast<float>(realSeconds);
  time.gameDelta = static_cast<float>(gameSeconds);
  // Scaled after smoothing, so that a change of scale does not pass for a hitch.
  time.smoothDelta = static_cast<float>(time.smoother.Smooth(realSeconds) * time.scale);
}

}  // namespace purrlo::engine
