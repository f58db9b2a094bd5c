#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/window.h"
#include "gameplay/cats/eaten_note.h"
#include "gameplay/cats/trigger_connections.h"

namespace purrlo::gameplay {

// The older face of a cat, drawn frame by frame by a state machine before the cats had skeletons.
// It still opens its mouth for bites, gulps through long notes and looks sad when a life is lost,
// but the gameplay scene keeps it switched off.
class CatFaceAnimation : public Component {
 public:
  static constexpr const char* AnimBoolEatShortNote = "isEatingShortNote";
  static constexpr const char* AnimBoolEatLongNote = "isEatingLongNote";
  static constexpr const char* AnimFaceAfterEatLong = "isAfterEatingLongNote";
  static constexpr const char* kDefaultLoopClip = "LeftCat_LoopEatLong";
  static constexpr const char* kSadState = "FaceSad";
  static constexpr const char* kLoseWindowName = "loseHealthWindow";
  // The speed at which the gulping loop rests between long notes.
  static constexpr float kRestingLoopSpeed = 0.1f;

  explicit CatFaceAnimation(Animator& animator) : animator_(animator) {}

  bool isLoopWhileEatLongNote = false;
  std::string loopClipname = kDefaultLoopClip;

  // From the cat's mouth.
  void OnLongNoteStarted(const EatenNote& note, int longNoteId);
  void OnNoteLeftMouth(const EatenNote& note);
  void ConnectWhileActive(TriggerConnections::Connect connect);

  // Called as its clips reach their ends.
  void OnCatEatingShortNote();
  void OnEatShortFinish();
  void OnCloseEyeFinishAfterLongNote();
  void OnDeath();
  // Back to the first pose, unless the lose window is up.
  void ResetAnim();

  Animator& GetAnimator() const { return animator_; }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override;
  void OnFrame() override;

  Animator& animator_;
  const Animator::Clip* loopClip_ = nullptr;
  Ref<Window> loseWindow_;
  TriggerConnections connections_;
  int livesTemp_ = 0;
};

}  // namespace purrlo::gameplay
