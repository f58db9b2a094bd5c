/*
 * Checks how a press, its moves and a release become one outcome: a swipe left or right, a click
 * or a plain stop. Listeners write the events as words into one list and the reported distances
 * into another. Gesture plays a whole touch, with an engine step after each position so that each
 * is seen in a frame of its own, and hands back the words.
 */
#include <gmock/gmock.h>

#include "core/ui/swipe_control.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::SwipeControl;
using testing::ElementsAre;

// The control covers the screen. Positions are screen pixels, from the top left.
class Swipes : public testing::Test {
 protected:
  Swipes() {
    swipe.isEnabled = true;
    swipe.onStart.Listen(swipe, [this] { heard.push_back("start"); });
    swipe.onStop.Listen(swipe, [this] { heard.push_back("stop"); });
    swipe.onSwipeLeft.Listen(swipe, [this] { heard.push_back("left"); });
    swipe.onSwipeRight.Listen(swipe, [this] { heard.push_back("right"); });
    swipe.onClick.Listen(swipe, [this](Vec2 at) {
      // The click's y counts up from the bottom, so it is turned round here to match the positions
      // the touches are given in.
      heard.push_back(fmt::format("click {} {}", at.x, Device::Current().screenSize.y - at.y));
    });
    swipe.onMove.Listen(swipe, [this](float dx) { moves.push_back(dx); });
  }

  // Presses at the first x, moves through the others a frame apart, and lets go at the last.
  std::vector<std::string> Gesture(std::vector<float> xs) {
    // There must be at least one position, and a single one makes a tap without moves.
    engine.Down(1, {xs.front(), kY});
    engine.Step();
    for (std::size_t i = 1; i < xs.size(); ++i) {
      engine.Move(1, {xs[i], kY});
      engine.Step();
    }
    engine.Up(1);
    engine.Step();
    // Empties the list for the next gesture, while moves keeps growing.
    return std::exchange(heard, {});
  }

  static constexpr float kY = 500;

  TestEngine engine;
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  SwipeControl& swipe = canvas.Add<SwipeControl>(AudioClip(), AudioClip());
  std::vector<std::string> heard;
  std::vector<float> moves;
};

TEST_F(Swipes, AReleaseIsJudgedByItsLastStepAndItsDistanceFromThePress) {
  struct Case {
    const char* story;
    std::vector<float> xs;
    std::string outcome;
  };
  // The threshold of 50 pixels counts to the right but not to the left: +50 is a swipe, -50 a
  // stop. The slow drag ends with a step of 10, so its 300 pixels make no swipe. A slow release
  // within a few pixels of the press is a click, reported where the press was: ending at 202 still
  // gives 200.
  const Case cases[] = {
      {"a short fast flick right", {100, 120, 180}, "right"},
      {"a short fast flick left", {300, 280, 220}, "left"},
      {"a last step of exactly the threshold, rightwards", {100, 150}, "right"},
      {"a last step of exactly the threshold, leftwards", {150, 100}, "stop"},
      {"a slow drag of 300 pixels", {100, 200, 300, 390, 400}, "stop"},
      {"a tap that wanders 3 pixels", {200, 203}, "click 200 500"},
      {"a tap that does not move", {200}, "click 200 500"},
      {"a drag that comes back to the press", {200, 260, 290, 250, 210, 202}, "click 200 500"},
  };
  for (const Case& gesture : cases) {
    EXPECT_THAT(Gesture(gesture.xs), ElementsAre("start", gesture.outcome)) << gesture.story;
  }
}

TEST_F(Swipes, DragsReportTheirDistanceFromThePress) {
  Gesture({100, 130, 90});
  EXPECT_THAT(moves, ElementsAre(30, -10));
}

TEST_F(Swipes, ASecondFingerIsIgnoredUntilItsReleaseEndsTheGesture) {
  engine.Down(1, {100, kY});
  engine.Step();
  engine.Down(2, {400, kY});
  engine.Step();
  engine.Move(2, {470, kY});
  engine.Step();
  engine.Up(2);
  engine.Step();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start", "right"));
  // The distance runs from the first finger's press, 470 - 100 = 370, and the second press at 400
  // reported no move.
  EXPECT_THAT(moves, ElementsAre(370));

  engine.Up(1);
  engine.Step();
  EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(Swipes, ADisabledControlHearsNothing) {
  swipe.isEnabled = false;
  EXPECT_THAT(Gesture({100, 120, 180}), testing::IsEmpty());
  EXPECT_THAT(moves, testing::IsEmpty());
}

}  // namespace
}  // namespace purrlo::test
