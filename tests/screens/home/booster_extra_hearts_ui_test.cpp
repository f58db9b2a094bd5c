#include "screens/home/booster_extra_hearts_ui.h"

#include <gmock/gmock.h>

#include "core/game_system.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "screens/home/booster_layout.h"
#include "screens/kit/button.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

// The booster's button on a home screen of its own.
class BoosterButton : public testing::Test {
 protected:
  BoosterButton() { Build(); }

  void Build() {
    // Which brings a clicked button back.
    Scenes::Root().AddChild("GameSystem").Add<core::GameSystem>();
    Node& slot = AddCanvas(Scenes::Current(), "HomeCanvas").AddChild("Slot");
    slot.Rect().Place(anchor::kCenter, {0, 0}, screens::kit::kIconButtonSize);
    booster.emplace(Spawn(screens::BuildBoosterButton, slot));
    booster->button.OnClick.Listen(booster->button, [this](core::ButtonID) { ++clicks; });
    booster->view.Show();
    booster->view.SetStateAnimator();
    engine.Step();
  }

  // A tap where the button stands, and the time the button takes to take the next.
  void Tap() {
    engine.Tap(driver::FlipVertically(booster->button.GetNode().Rect().OnScreen().Center()));
    engine.Wait(1);
  }

  bool IsCalling() const {
    return booster->button.GetNode().Find("Attention")->Get<Animator>()->IsEnabled();
  }

  TestEngine engine;
  std::optional<screens::BoosterButtonParts> booster;
  int clicks = 0;
};

TEST_F(BoosterButton, CallsForAttentionUntilTheFirstBoosterAndTakesNoTapWhenHiddenOrTaken) {
  EXPECT_TRUE(IsCalling());
  Tap();
  EXPECT_EQ(clicks, 1);

  booster->view.Hide();
  Tap();
  EXPECT_EQ(clicks, 1);

  booster->view.Show();
  booster->view.OnExtraHeartsActivated();
  booster->view.SetStateAnimator();
  Tap();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(IsCalling());

  engine.Restart();
  Build();
  EXPECT_FALSE(IsCalling());
  Tap();
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace purrlo::test
