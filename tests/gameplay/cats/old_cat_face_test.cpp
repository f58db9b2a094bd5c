/*
 * Checks the older face, whose node is off on a freshly built cat. The fixture sets up a lose
 * window and a full count of lives, then switches the face on. The tests read its animator's
 * state, speed and flag after note, death and window events.
 */
#include "gameplay/cats/cat_face_animation.h"

#include <gmock/gmock.h>

#include "engine/ui/window.h"
#include "gameplay/cats/cat_fixture.h"
#include "gameplay/scene/health.h"

namespace purrlo::test {
namespace {

using gameplay::CatFaceAnimation;
using gameplay::EatenNote;

class OldFace : public GameplayCat {
 protected:
  OldFace() {
    // The window is created under the name that the face's class gives, and it and the lives exist
    // before the face is switched on.
    Node& window = Scenes::Current().AddChild(CatFaceAnimation::kLoseWindowName);
    loseWindow = &window.Add<Window>(window.AddChild("Content"), nullptr);
    lives = &gameplay::BuildHealth(Scenes::Current());
    lives->lives = notes::GameplaySceneTesterSetting::LifeCount();
    Face().GetNode().SetActive(true);
    game.Step();
  }

  CatFaceAnimation& Face() { return body->oldFace; }
  Animator& Machine() { return Face().GetAnimator(); }

  Window* loseWindow = nullptr;
  gameplay::Health* lives = nullptr;
};

using OldFaceInPlay = GameplayCat;

// This uses the plain fixture, since the constructor of OldFace switches the face on.
TEST_F(OldFaceInPlay, IsSwitchedOff) {
  EXPECT_FALSE(body->oldFace.GetNode().IsActive());
}

TEST_F(OldFace, IsSlowedDownWhenSwitchedOn) {
  EXPECT_EQ(Machine().speed, 0.1f);
}

TEST_F(OldFace, GulpsInTimeWithTheLongNotesScoreAndRestsAfterwards) {
  Face().isLoopWhileEatLongNote = true;
  const EatenNote note{.kind = EatenNote::Kind::Long, .objectId = 3};
  Face().OnLongNoteStarted(note, 3);
  game.Step();
  EXPECT_EQ(Machine().Current().name, "LeftCat_LoopEatLong");
  const float step = notes::GameplaySceneTesterSetting::Instance()->LongNoteTimestep();
  // The clip is sped up or slowed down to last exactly one score step: a clip of 0.5 seconds with
  // a step of 0.25 would run at speed 2.
  EXPECT_FLOAT_EQ(Machine().speed, Machine().Current().seconds / step);

  Face().OnNoteLeftMouth({.kind = EatenNote::Kind::Short});
  EXPECT_TRUE(Machine().Flag(CatFaceAnimation::AnimBoolEatLongNote));
  Face().OnNoteLeftMouth(note);
  EXPECT_FALSE(Machine().Flag(CatFaceAnimation::AnimBoolEatLongNote));
  EXPECT_EQ(Machine().speed, 0.1f);
}

TEST_F(OldFace, LooksSadOnceForEachLostLifeAndResetsOnlyWhileTheLoseWindowIsDown) {
  // With all lives left, a death report changes nothing; the face turns sad only after the count
  // has gone down.
  Face().OnDeath();
  EXPECT_NE(Machine().Current().name, CatFaceAnimation::kSadState);
  --lives->lives;
  Face().OnDeath();
  EXPECT_EQ(Machine().Current().name, CatFaceAnimation::kSadState);

  loseWindow->SetOn(true);
  game.Step();
  EXPECT_EQ(Machine().Current().name, CatFaceAnimation::kSadState);
  // Closing the window resets the face at once, without a step in between.
  loseWindow->SetOn(false);
  EXPECT_EQ(Machine().Current().name, "FaceIdle");
}

}  // namespace
}  // namespace purrlo::test
