/*
 * Checks what the touch panels over the two halves of the screen tell their listeners, and which
 * pointer each half holds. The tests feed fingers to the engine, step a frame so that the panels
 * see them, and compare the result of Heard. Heard empties its record at each call, so an
 * expectation covers just what came since the last one.
 */
#include "gameplay/input/cat_swipe_control.h"

#include <gmock/gmock.h>

#include "gameplay/input/steered_cats.h"

namespace purrlo::test {
namespace {

using gameplay::CatSwipeControl;
using testing::ElementsAre;
using testing::IsEmpty;

using TouchPanels = SteeredCats;

TEST_F(TouchPanels, AHalfTellsOfItsOwnPressAndReleaseAndKeepsThePointerMeanwhile) {
  engine.Down(1, OnLeft());
  engine.Step();
  EXPECT_THAT(Heard(), ElementsAre("left down"));
  ASSERT_TRUE(CatSwipeControl::LeftTouch());
  EXPECT_EQ(CatSwipeControl::LeftTouch()->id, 1);
  EXPECT_FALSE(CatSwipeControl::RightTouch());

  engine.Move(1, OnLeft(20));
  engine.Step();
  // The step is told in canvas units, 20 pixels x 2 = 40, while the position kept in the touch
  // stays in screen pixels.
  EXPECT_THAT(Heard(), ElementsAre("left move 40 0"));
  EXPECT_FLOAT_EQ(CatSwipeControl::LeftTouch()->position.x, OnLeft(20).x);

  engine.Up(1);
  engine.Step();
  EXPECT_THAT(Heard(), ElementsAre("left up"));
  EXPECT_FALSE(CatSwipeControl::LeftTouch());
}

TEST_F(TouchPanels, AHalfIsReleasedOnlyWhenTheFingerThatPressedItFirstLifts) {
  engine.Down(1, OnRight());
  engine.Step();
  engine.Down(2, OnRight(40));
  engine.Step();
  engine.Move(2, OnRight(50));
  engine.Step();
  EXPECT_THAT(Heard(), ElementsAre("right down", "right down", "right move 20 0"))
      << "every finger's drag moves the cat";

  // Finger 1 pressed first and owns the half, so lifting finger 2 is silent.
  engine.Up(2);
  engine.Step();
  EXPECT_THAT(Heard(), IsEmpty());
  engine.Up(1);
  engine.Step();
  EXPECT_THAT(Heard(), ElementsAre("right up"));
}

// The tutorial's overlay switches the panels off while it shows.
TEST_F(TouchPanels, SwitchedOffTheyTellNothingAndAReleaseMeanwhileLeavesTheSidePressed) {
  engine.Down(1, OnLeft());
  engine.Step();
  CatSwipeControl::SetInputEnabled(false);
  engine.Move(1, OnLeft(30));
  engine.Step();
  engine.Up(1);
  engine.Down(2, OnRight());
  engine.Step();
  EXPECT_THAT(Heard(), ElementsAre("left down"));
  EXPECT_TRUE(CatSwipeControl::LeftTouch());

  CatSwipeControl::SetInputEnabled(true);
  // Finger 2 went down while the panels were off, so its release is told although its press never
  // was.
  engine.Up(2);
  engine.Step();
  EXPECT_THAT(Heard(), ElementsAre("right up")) << "no one owned the right half";
}

// 720x1280 is as tall as the design screen, and a canvas unit is two thirds of a pixel.
class TouchPanelsOnALargerPhone : public SteeredCats {
 protected:
  TouchPanelsOnALargerPhone() : SteeredCats({720, 1280}) {}
};

TEST_F(TouchPanelsOnALargerPhone, DragStepsReachTheCatsInCanvasUnits) {
  engine.Down(1, OnRight());
  engine.Step();
  engine.Move(1, OnRight(10));
  engine.Step();
  // Ten pixels divided by two thirds make 15 canvas units; on the 540 wide screen they would be
  // 20.
  EXPECT_THAT(Heard(), ElementsAre("right down", "right move 15 0"));
}

}  // namespace
}  // namespace purrlo::test
