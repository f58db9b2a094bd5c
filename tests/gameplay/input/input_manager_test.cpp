#include "gameplay/input/input_manager.h"

#include <gmock/gmock.h>

#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using gameplay::InputManager;
using testing::Optional;

// The left touch area is the left half of a 540x960 screen. Positions are from the top left.
class TouchSlots : public testing::Test {
 protected:
  static constexpr Vec2 kLeft{100, 500};
  static constexpr Vec2 kRight{400, 500};

  TouchSlots() {
    Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
    Node& leftArea = canvas.AddChild("LeftArea");
    leftArea.Rect().SetAnchors({{0, 0}, {0.5f, 1}});
    manager = &Scenes::Root().AddChild("InputManager").Add<InputManager>(true, [&leftArea] {
      return &leftArea;
    });
  }

  TestEngine engine;
  InputManager* manager;
};

TEST_F(TouchSlots, EachNewTouchTakesTheSlotOfItsSideAndALastingOneFillsAnEmptySlot) {
  engine.Down(1, kLeft);
  engine.Down(2, kRight);
  engine.Step();
  EXPECT_THAT(manager->LeftCatTouch(), Optional(1));
  EXPECT_THAT(manager->RightCatTouch(), Optional(2));

  engine.Up(1);
  engine.Move(2, kLeft);
  engine.Step();
  EXPECT_EQ(manager->LeftCatTouch(), std::nullopt) << "the right slot holds it";

  engine.Down(3, kRight);
  engine.Step();
  EXPECT_THAT(manager->RightCatTouch(), Optional(3));
  engine.Step();
  EXPECT_THAT(manager->LeftCatTouch(), Optional(2));
}

// A touch that ends and comes back under the same id on the other side is in both slots.
TEST_F(TouchSlots, ATouchHeldByBothSlotsStaysOnlyInThatOfItsSide) {
  engine.Down(5, kLeft);
  engine.Step();
  engine.Up(5);
  engine.Step();
  engine.Down(5, kRight);
  engine.Step();
  engine.Step();
  EXPECT_EQ(manager->LeftCatTouch(), std::nullopt);
  EXPECT_THAT(manager->RightCatTouch(), Optional(5));
}

}  // namespace
}  // namespace purrlo::test
