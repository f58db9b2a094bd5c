#pragma once

#include <limits>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::gameplay {

class CatMovement;

// Guesses how far the cat will have gone sideways half a second from now, at the speed it moved in
// the last frame, so that the look-ahead can open its mouth for food that the cat is about to
// reach.
class CatEatableAwareness : public Component {
 public:
  static constexpr float kPredictedSeconds = 0.5f;
  // World units a frame above which a cat counts as moving fast, and below which as slow.
  static constexpr float maxDeltaWhenCatMoveFast = 1.8f;
  static constexpr float maxDeltaWhenCatMoveSlow = 0.03f;
  // Real seconds of the developer read-outs.
  static constexpr float kFirstReportSeconds = 1;
  static constexpr float kRangeReportSeconds = 3;
  static constexpr float kPredictionReportSeconds = 0.5f;

  struct Setup {
    // Logs the range of the cat's steps every few seconds, and each frame the steps that count
    // as slow and fast at this frame rate.
    bool isTesting = false;
    // Logs the prediction twice a second.
    bool isDebug = false;
  };

  // `eatPosition` is the cat's mouth.
  CatEatableAwareness(CatMovement& movement, Node& eatPosition, Setup setup);
  CatEatableAwareness(CatMovement& movement, Node& eatPosition)
      : CatEatableAwareness(movement, eatPosition, Setup()) {}

  // World units the cat goes in the predicted time; only worth reading while Usable.
  float PredictedX() const { return predictedX; }
  // The cat moved in the last frame.
  bool Usable() const { return predictionUsable; }
  Node* GetEatTransform() const { return eatPosition.Get(); }

 private:
  void OnStart() override;
  void OnFrame() override;

  void TrackDelta(float delta, float frameSeconds);
  static Routine ReportRange(Ref<CatEatableAwareness> awareness);
  static Routine ReportPrediction(Ref<CatEatableAwareness> awareness);

  Ref<CatMovement> catMovement;
  Ref<Node> eatPosition;
  float predictedX = std::numeric_limits<float>::max();
  bool predictionUsable = false;
  float predictedTime = kPredictedSeconds;
  bool isTesting;
  bool isDebug;
  float maxDelta = std::numeric_limits<float>::lowest();
  float minDelta = std::numeric_limits<float>::max();
};

}  // namespace purrlo::gameplay
