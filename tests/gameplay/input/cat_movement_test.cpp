/*
 * Steers two cats with simulated fingers and checks where they aim, where they stand and which way
 * they face. A drag moves a cat's target, which is kept within its lane limits, and each frame the
 * cat's position closes part of the gap to that target. The tests therefore step a frame to look
 * at a target, and call Settle before they look at a final position or facing.
 */
#include "gameplay/input/cat_movement.h"

#include <gmock/gmock.h>

#include "engine/system/time.h"
#include "gameplay/input/steered_cats.h"

namespace purrlo::test {
namespace {

using core::GameState;

// At 540x960 a screen pixel is two canvas units, and at the sensitivity of 3.5 a canvas unit moves
// a cat 3.5 x 0.0062 world units.
constexpr float kWorldPerPixel = 2 * 3.5f * 0.0062f;
// The lanes -5, 0 and 5 and the lane offset of 1.55, pulled in by an eighth.
constexpr float kLeftOuterLimit = -3.325f;
constexpr float kLeftInnerLimit = -1.675f;

using CatMovement = SteeredCats;

TEST_F(CatMovement, ADragSteersTheCatWithinItsHalfOnlyWhilePlaying) {
  ASSERT_TRUE(states->ChangeToHome(false));
  engine.Wait(0.55);
  engine.Drag(OnLeft(), OnLeft(60), 0.2);
  Settle();
  EXPECT_FLOAT_EQ(left->GetPositionX(), -2.5f) << "in ActionPhase";

  Change(GameState::Playing);
  engine.Down(1, OnLeft());
  engine.Step();
  engine.Move(1, OnLeft(5));
  engine.Step();
  // Five pixels are 5 x 0.0434 = 0.217 world units, so the target is -2.283 and the first frame
  // brings the cat to about -2.39.
  const float target = -2.5f + 5 * kWorldPerPixel;
  EXPECT_NEAR(left->TargetX(), target, 1e-4);
  EXPECT_NEAR(left->GetPositionX(), (-2.5f + target) / 2, 1e-4) << "half the gap in a frame";

  engine.Move(1, OnLeft(500));
  engine.Step();
  EXPECT_FLOAT_EQ(left->TargetX(), kLeftInnerLimit);
  // 500 pixels would carry the target 21.7 units, far past the limit of -1.675. The excess is
  // dropped, not stored, so ten pixels back give -2.109 straight away.
  engine.Move(1, OnLeft(490));
  engine.Step();
  EXPECT_NEAR(left->TargetX(), kLeftInnerLimit - 10 * kWorldPerPixel, 1e-4)
      << "back from the edge at once";

  engine.Up(1);
  engine.Step();
  EXPECT_GT(std::abs(left->GetPositionX() - left->TargetX()), 0.01f);
  engine.Down(2, OnRight());
  engine.Step();
  engine.Move(2, OnRight(-10));
  engine.Step();
  Settle();
  EXPECT_NEAR(left->GetPositionX(), kLeftInnerLimit - 10 * kWorldPerPixel, 1e-4)
      << "glides on to the last target, and the other half moves only the other cat";
  EXPECT_NEAR(right->GetPositionX(), 2.5f - 10 * kWorldPerPixel, 1e-4);
}

TEST_F(CatMovement, EachFrameClosesAShareOfTheGapThatFollowsTheTimeScale) {
  struct Case {
    float timeScale;
    float gapLeft;
  };
  // The share closed is half the time scale: 0.5 at full speed, 0.25 at half speed, and nothing
  // when time stands still.
  const Case cases[] = {{1, 0.5f}, {0.5f, 0.75f}, {0, 1}};
  Play();
  for (const Case& frame : cases) {
    Time::SetScale(1);
    // Aims at whichever limit is farther away, to have a wide gap to measure: from -2.5 it picks
    // -3.325, and from about -2.91 it picks -1.675.
    left->SetUpCatPosition(left->GetPositionX() < -2.5f ? kLeftInnerLimit : kLeftOuterLimit, 0);
    Time::SetScale(frame.timeScale);
    const float gap = left->TargetX() - left->GetPositionX();
    engine.Step();
    EXPECT_NEAR(left->TargetX() - left->GetPositionX(), gap * frame.gapLeft, 1e-4)
        << "time scale " << frame.timeScale;
  }
}

TEST_F(CatMovement, ACatTurnsBackOnlyOnceItHasGoneATenthFromWhereTheDragTurned) {
  Play();
  engine.Down(1, OnLeft());
  engine.Step();
  engine.Move(1, OnLeft(100));
  Settle();
  EXPECT_TRUE(left->IsMovingPositive());
  EXPECT_EQ(leftFacing, 1);

  engine.Move(1, OnLeft(98));
  Settle();
  EXPECT_NEAR(left->GetPositionX(), kLeftInnerLimit - 2 * kWorldPerPixel, 1e-4);
  EXPECT_EQ(leftFacing, 1) << "0.087 back";
  // The last pixel alone is 0.043 units, under a tenth. The cat turns because the way back adds up
  // from the turning point, 3 x 0.0434 = 0.130.
  engine.Move(1, OnLeft(97));
  Settle();
  EXPECT_EQ(leftFacing, -1) << "0.130 back";
  EXPECT_FALSE(left->IsMovingPositive());
}

TEST_F(CatMovement, EachStateOutsidePlayPutsTheCatsInTheirPlacesFacingTheMiddle) {
  struct Step {
    GameState state;
    // The cats have eaten their basket and wandered off in a song just before.
    bool isAfterPlaying;
    float leftX;
    float rightX;
    // The steps run in order, and the basket is switched on only where isAfterPlaying is set, so
    // Continue, Failed and Restart begin with what the step before them left.
    bool hasBasket;
  };
  // The left cat's place on the revive offer is beyond its outer lane, and stops there.
  const Step steps[] = {
      {GameState::Missed, true, -2.5f, 2.5f, false},
      {GameState::Continue, false, -2.5f, 2.5f, false},
      {GameState::ShowRevive, true, -3.325f, 3.2f, true},
      {GameState::Failed, false, -3, 3, true},
      {GameState::Restart, false, -2.5f, 2.5f, false},
      {GameState::Complete, true, -3, 3, true},
  };
  Play();
  for (const Step& step : steps) {
    if (step.isAfterPlaying) {
      if (states->GAMESTATE() != GameState::Playing) Change(GameState::Playing);
      left->EnableBasket();
      right->EnableBasket();
      engine.Drag(OnLeft(), OnLeft(100), 0.1);
      engine.Drag(OnRight(), OnRight(-100), 0.1);
    }
    Change(step.state);
    Settle();
    SCOPED_TRACE(static_cast<int>(step.state));
    EXPECT_FLOAT_EQ(left->GetPositionX(), step.leftX);
    EXPECT_FLOAT_EQ(right->GetPositionX(), step.rightX);
    EXPECT_EQ(leftFacing, 1);
    EXPECT_EQ(rightFacing, -1);
    EXPECT_EQ(left->GetNode().Find("Basket")->IsActiveSelf(), step.hasBasket);
    EXPECT_EQ(right->GetNode().Find("Basket")->Scale().x, -1) << "turns with the cat";
  }
}

}  // namespace
}  // namespace purrlo::test
