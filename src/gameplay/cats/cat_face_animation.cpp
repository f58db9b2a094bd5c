/*
 * Drives the frame-drawn face through animator flags, a playback speed and one directly played
 * state. Events from the mouth and from the clips set and clear the flags. With looping on, a long
 * note also sets the speed, and its end puts the resting speed back. The lose window and a
 * remembered life count decide when the face resets or turns sad.
 */
#include "gameplay/cats/cat_face_animation.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "gameplay/scene/health.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::gameplay {

using notes::GameplaySceneTesterSetting;

void CatFaceAnimation::OnCreate() {
  loopClip_ = animator_.FindClip(loopClipname);
  Log::Info("Loop clip name = {}", loopClipname);
}

void CatFaceAnimation::OnActivate() {
  connections_.ConnectAll(WhileActive());
}

void CatFaceAnimation::OnStart() {
  // Looked up once; if no such window exists the reference stays empty, and later checks pass over
  // it.
  if (Node* window = Scenes::Root().Find(kLoseWindowName)) loseWindow_ = window->Get<Window>();
  if (loseWindow_) {
    loseWindow_->OnToggled.Listen(Existence(), [this](bool) { ResetAnim(); });
  }
  livesTemp_ = GameplaySceneTesterSetting::LifeCount();
}

void CatFaceAnimation::OnFrame() {
  if (loseWindow_ && loseWindow_->IsOn()) loseWindow_->OnToggled.Raise(true);
}

void CatFaceAnimation::ConnectWhileActive(TriggerConnections::Connect connect) {
  connections_.Add(std::move(connect), WhileActive());
}

void CatFaceAnimation::OnLongNoteStarted(const EatenNote&, int) {
  animator_.SetFlag(AnimBoolEatLongNote, true);
  if (!isLoopWhileEatLongNote) return;
  // A clip of 0.5 seconds with a step of 0.25 plays at speed 2, so one loop fills one step.
  // Without a clip or a positive step the speed is 1.
  const float clipLength = loopClip_ != nullptr ? loopClip_->seconds : 0;
  const float step = GameplaySceneTesterSetting::Instance() != nullptr
                         ? GameplaySceneTesterSetting::Instance()->LongNoteTimestep()
                         : 0;
  // One gulp for each step of a long note's score.
  animator_.speed = loopClip_ != nullptr && step > 0 ? clipLength / step : 1;
  Log::Warning("Loop speed = {} \nClip Length = {}", animator_.speed, clipLength);
}

void CatFaceAnimation::OnNoteLeftMouth(const EatenNote& note) {
  // A long note that never raised the flag has nothing to undo here.
  if (!note.IsLong() || !animator_.Flag(AnimBoolEatLongNote)) return;
  animator_.SetFlag(AnimBoolEatLongNote, false);
  if (isLoopWhileEatLongNote) animator_.speed = kRestingLoopSpeed;
}

void CatFaceAnimation::OnCatEatingShortNote() {
  animator_.SetFlag(AnimBoolEatShortNote, true);
}

void CatFaceAnimation::OnEatShortFinish() {
  animator_.SetFlag(AnimBoolEatShortNote, false);
}

void CatFaceAnimation::OnCloseEyeFinishAfterLongNote() {
  animator_.SetFlag(AnimFaceAfterEatLong, false);
  if (isLoopWhileEatLongNote) animator_.speed = kRestingLoopSpeed;
}

void CatFaceAnimation::OnDeath() {
  // The old lives display, which shows what is left.
  Node* healthObj = Scenes::Root().FindTagged(Health::kTag);
  const Health* hp = healthObj != nullptr ? healthObj->Get<Health>() : nullptr;
  // An unchanged count means no new loss to show, so the sad state plays once for each change.
  if (hp == nullptr || hp->lives == livesTemp_) return;
  livesTemp_ = hp->lives;
  animator_.Play(kSadState);
}

void CatFaceAnimation::ResetAnim() {
  if (loseWindow_ && loseWindow_->IsOn()) return;
  animator_.Reset();
}

}  // namespace purrlo::gameplay
