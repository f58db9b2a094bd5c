/*
 * Each frame turns the cat's last step into a distance for the predicted time, or marks the
 * prediction unusable when there is no step to go by. Readers must check Usable first, since the
 * old distance is left in place. Two optional routines log the figures until the component is
 * gone.
 */
#include "gameplay/eating/cat_eatable_awareness.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/system/time.h"
#include "gameplay/input/cat_movement.h"

namespace purrlo::gameplay {
namespace {

// Single-precision approximate equality with zero.
bool IsAboutZero(float value) {
  return std::abs(value) < std::numeric_limits<float>::epsilon() * 8;
}

}  // namespace

CatEatableAwareness::CatEatableAwareness(CatMovement& movement, Node& eatPosition, Setup setup)
    : catMovement(movement),
      eatPosition(eatPosition),
      isTesting(setup.isTesting),
      isDebug(setup.isDebug) {}

void CatEatableAwareness::OnStart() {
  if (isTesting) StartRoutine(ReportRange(*this));
  if (isDebug) StartRoutine(ReportPrediction(*this));
}

void CatEatableAwareness::OnFrame() {
  const CatMovement* movement = catMovement.Get();
  if (movement == nullptr) return;
  const float delta = movement->DeltaMoveWorldPosX();
  const float frameSeconds = Time::Delta();
  // Comes before the early return, so that frames in which the cat stands still count in the range
  // too.
  if (isTesting) TrackDelta(delta, frameSeconds);
  // A paused game has frames of no length, in which the cat does not move either.
  if (IsAboutZero(delta) || frameSeconds <= 0) {
    predictionUsable = false;
    return;
  }
  predictionUsable = true;
  // A step of 0.1 in a frame of 0.02 seconds gives 2.5 over half a second; a negative step gives a
  // negative distance, which callers can add to the cat's position as it is.
  predictedX = delta * predictedTime / frameSeconds;
}

void CatEatableAwareness::TrackDelta(float delta, float frameSeconds) {
  maxDelta = std::max(maxDelta, delta);
  minDelta = std::min(minDelta, delta);
  if (frameSeconds <= 0) return;
  // At 0.02 seconds a frame, the limits 0.03 and 1.8 print as 1.5 and 90 units a second.
  Log::Error("{} ({:.1f}; {:.1f}) {:.1f} FPS", GetNode().Name(),
             maxDeltaWhenCatMoveSlow / frameSeconds, maxDeltaWhenCatMoveFast / frameSeconds,
             1 / frameSeconds);
}

Routine CatEatableAwareness::ReportRange(Ref<CatEatableAwareness> awareness) {
  co_await RealSeconds(kFirstReportSeconds);
  while (awareness) {
    Log::Error("{} ({:.3f}; {:.3f})", awareness->GetNode().Name(), awareness->minDelta,
               awareness->maxDelta);
    // Starts the range afresh, so that each report covers only the steps since the one before.
    awareness->maxDelta = std::numeric_limits<float>::lowest();
    awareness->minDelta = std::numeric_limits<float>::max();
    co_await RealSeconds(kRangeReportSeconds);
  }
}

Routine CatEatableAwareness::ReportPrediction(Ref<CatEatableAwareness> awareness) {
  co_await RealSeconds(kFirstReportSeconds);
  while (awareness) {
    Log::Error("Predicted X = {}", awareness->predictedX);
    co_await RealSeconds(kPredictionReportSeconds);
  }
}

}  // namespace purrlo::gameplay
