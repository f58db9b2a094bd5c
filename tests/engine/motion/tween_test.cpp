/*
 * Drives tweens and the animator on the engine's simulated clock and checks where values stand at
 * given moments. The fixture offers one node and a counter of completions, which tells a tween
 * that finished from one that was killed. Since time moves only through Wait and Step, the
 * expected values can be worked out exactly.
 */
#include <gmock/gmock.h>

#include "engine/motion/animator.h"
#include "engine/motion/tweening.h"
#include "engine/scene/scenes.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

class Tweening : public testing::Test {
 protected:
  float X() const { return node.Position().x; }

  TestEngine engine;
  Node& node = Scenes::Current().AddChild("Node");
  int completions = 0;
  const std::function<void()> complete = [this] { ++completions; };
};

TEST_F(Tweening, EasesOutFromTheValueFoundAfterItsDelayAndEndsOnTime) {
  // The start value is read when the delay ends, so the move goes from 12 and not from 0. At one
  // second it is halfway, where easing out gives 0.75: 12 + 8 * 0.75 = 18. Only x is written, so y
  // keeps its 3.
  tween::MoveX(node, 20, 1).Delay(0.5f).OnComplete(complete);
  engine.Wait(0.25);
  node.SetPosition({12, 3});

  engine.Wait(0.75);
  EXPECT_THAT(node.Position(), IsAt(18, 3));
  // Stops one frame of a sixtieth short of the end at 1.5 seconds, so that the next step must
  // finish it.
  engine.Wait(0.5 - 1.0 / 60);
  EXPECT_EQ(completions, 0);
  engine.Step();
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, OnlyRealTimeRunsInAPause) {
  Time::SetScale(0);
  tween::MoveX(node, 1, 0.1f);
  tween::MoveY(node, 1, 0.1f).RealTime();
  engine.Wait(1);
  EXPECT_THAT(node.Position(), IsAt(0, 1));
}

TEST_F(Tweening, EachKindOfIdPausesResumesCompletesAndKillsItsOwn) {
  for (const TweenId& id : {TweenId(0), TweenId("0"), TweenId(node)}) {
    int bystanders = 0;
    completions = 0;
    node.SetPosition({0, 0});
    // Other ids that the calls below must not touch, among them the absence of an id. 0 and "0"
    // likewise must not be mixed up.
    for (const TweenId& other : {TweenId(), TweenId(1), TweenId("1"), TweenId(Scenes::Root())}) {
      tween::After(node, 1, [&] { ++bystanders; }).Id(other);
    }
    tween::MoveX(node, 10, 1).Id(id).Easing(Ease::Linear).OnComplete(complete);

    Tweens::Pause(id);
    engine.Wait(0.3);
    Tweens::Resume(id);
    engine.Wait(0.3);
    // Of the 0.6 seconds gone by, only the 0.3 after Resume count, which is 3 of 10.
    EXPECT_NEAR(X(), 3, 0.001);
    Tweens::Complete(id);
    EXPECT_EQ(X(), 10);

    tween::MoveX(node, 0, 1).Id(id).OnComplete(complete);
    // Unlike Complete, Kill leaves the value where it is and skips the completion, so the counter
    // stays at 1.
    Tweens::Kill(id);
    engine.Wait(2);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bystanders, 4);
  }
}

TEST_F(Tweening, DiesWithItsTargetOrWithTheObjectThatIsItsId) {
  Node& doomed = node.AddChild("Doomed");
  tween::Scale(doomed, 2, 1).OnComplete(complete);
  // Here the target lives on and only the object used as the id dies.
  tween::Scale(node, 2, 1).Id(doomed).OnComplete(complete);
  // Even with no delay the call waits for a frame, so destroying the parent still comes in time.
  tween::After(doomed.AddChild("Below"), 0, complete);
  doomed.Destroy();
  engine.Wait(2);
  EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, ACompletionMayKillItsIdAndStartTheNextUnderIt) {
  // Runs at 0, 0.25, 0.5, 0.75 and 1 second, hence five times. The kill comes from within the
  // completion of a tween with that id, and must not take the next one with it.
  std::function<void()> pulse = [&] {
    complete();
    Tweens::Kill(node);
    tween::After(node, 0.25f, pulse).Id(node);
  };
  pulse();
  engine.Wait(1);
  EXPECT_EQ(completions, 5);
}

TEST_F(Tweening, TurnsTheShorterWayRound) {
  node.SetRotation(350);
  tween::Rotate(node, 10, 1).Easing(Ease::Linear);
  engine.Wait(0.25);
  // From 350 to 10 is 20 degrees forward, and a quarter of it reaches 355, which the remainder
  // turns into -5. The long way round would give -95.
  EXPECT_NEAR(std::remainder(node.Rotation(), 360.f), -5, 0.01);
}

TEST(Easing, CurvesHaveTheirKnownShapes) {
  const std::pair<Ease, float> kAtAQuarter[] = {
      {Ease::InQuad, 0.0625f},   {Ease::OutQuad, 0.4375f},
      {Ease::InOutQuad, 0.125f}, {Ease::InQuart, 0.0039f},
      {Ease::OutQuart, 0.6836f}, {Ease::InOutSine, 0.1464f},
      {Ease::OutBack, 0.8174f},  {Ease::Hold, 0}};
  for (const auto& [ease, value] : kAtAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-4);
}

TEST(Animator, FlagsAndEndsOfClipsLeadFromOneToTheNext) {
  TestEngine engine;
  Node& node = Scenes::Current().AddChild("Face");
  float chewed = 0;
  // Declared before the clips because onEnd captures it by reference. It is set only once Add
  // returns.
  Animator* animator = nullptr;
  animator = &node.Add<Animator>(std::vector<Animator::Clip>{
      {.name = "idle", .loops = true, .exits = {{.to = "chew", .flag = "eating"}}},
      {.name = "chew",
       .pose = [&](float share) { chewed = share; },
       .onEnd = [&] { animator->SetFlag("eating", false); },
       .exits = {{.to = "idle"}}},
  });
  animator->speed = 2;
  engine.Wait(2);

  animator->SetFlag("eating", true);
  // One step lets idle see the flag and pass to chew. At speed 2, the quarter second after it then
  // covers half of the clip.
  engine.Step();
  engine.Wait(0.25);
  EXPECT_NEAR(chewed, 0.5, 0.001);
  // Chew ends with its pose at 1 and clears the flag. Were the flag still set, idle would lead
  // straight back to chew.
  engine.Wait(1);
  EXPECT_EQ(chewed, 1);
  EXPECT_EQ(animator->Current().name, "idle");

  for (const bool keeps : {true, false}) {
    animator->keepsStateWhileInactive = keeps;
    animator->Play("chew");
    // Switching the node off and on returns the animator to its first clip unless it is told to
    // keep its state.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(animator->Current().name, keeps ? "chew" : "idle");
  }
}

}  // namespace
}  // namespace purrlo::test
