/*
 * Checks the appear and disappear cycle that a fade, a zoom and a sliding position share. Tests
 * add an animation to a node, then alternate calls with waits that stop short of or run past the
 * end of a tween. An appear is over after 0.2 + 0.35 = 0.55 s, a disappear after 0.2 s. The call
 * counter tells a callback run inside the call from one run at the end of a tween.
 */
#include <gmock/gmock.h>

#include "core/ui/animated_anchor_position.h"
#include "core/ui/animated_ui_fade.h"
#include "core/ui/animated_ui_zoom.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::AnimatedAnchorPosition;
using core::AnimatedUI;
using core::AnimatedUIFade;
using core::AnimatedUIZoom;

// With the defaults: appear tweens wait 0.2 s and last 0.35 s, disappear tweens last 0.2 s. The
// game is paused throughout, as the animations run in real time.
class AnimatedElements : public testing::Test {
 protected:
  AnimatedElements() { Time::SetScale(0); }

  Node& AddElement(std::string name, bool withGroup = true) {
    Node& node = canvas.AddChild(std::move(name));
    node.Rect().Place(anchor::kCenter, {0, 0}, {200, 100});
    if (withGroup) node.Add<Group>();
    return node;
  }

  // Reads the group without a check, so the element must have been made with one.
  static float Alpha(const Node& node) { return node.Get<Group>()->Alpha(); }

  AnimatedUI::Callback Count(int& calls) {
    return [&calls] { ++calls; };
  }

  TestEngine engine;
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  int calls = 0;
};

TEST_F(AnimatedElements, AFadeWaitsItsDelayThenFadesInAndOutAndDeactivates) {
  Node& node = AddElement("Menu");
  auto& fade = node.Add<AnimatedUIFade>(0.8f);
  fade.SetDisappear();
  EXPECT_FALSE(node.IsActive());
  EXPECT_FALSE(fade.IsAppeared());

  fade.Appear(Count(calls));
  EXPECT_TRUE(node.IsActive());
  engine.Wait(0.2);
  EXPECT_EQ(Alpha(node), 0);
  // 0.2 + 0.3 = 0.5 s is still short of 0.55 s, so the callback has to wait. The next 0.1 s passes
  // the end.
  engine.Wait(0.3);
  EXPECT_EQ(calls, 0);
  engine.Wait(0.1);
  EXPECT_FLOAT_EQ(Alpha(node), 0.8f);
  EXPECT_EQ(calls, 1);

  fade.Disappear(Count(calls));
  // The state flips when the call is made, not when the tween ends.
  EXPECT_FALSE(fade.IsAppeared());
  engine.Wait(0.15);
  EXPECT_TRUE(node.IsActive());
  engine.Wait(0.1);
  EXPECT_FALSE(node.IsActive());
  EXPECT_EQ(Alpha(node), 0);
  EXPECT_EQ(calls, 2);
}

TEST_F(AnimatedElements, ACallThatFindsItsWorkDoneCompletesAtOnce) {
  Node& node = AddElement("Menu");
  auto& fade = node.Add<AnimatedUIFade>();
  // A new element counts as appeared already, so the callback runs inside the call.
  fade.Appear(Count(calls));
  EXPECT_EQ(calls, 1);

  fade.Disappear();
  // The first disappear is still running, and this second call reports at once instead of waiting
  // for it.
  fade.Disappear(Count(calls));
  EXPECT_EQ(calls, 2);

  // An appear during an appear, and a disappear that cuts an appear short.
  fade.Appear();
  fade.Appear(Count(calls));
  EXPECT_EQ(calls, 3);
  engine.Wait(0.3);
  // 0.3 s is 0.1 s into the fade-in. This callback waits for the fade-out, and the last second of
  // waiting shows that the interrupted appear adds no late call.
  fade.Disappear(Count(calls));
  engine.Wait(0.25);
  EXPECT_EQ(calls, 4);
  EXPECT_FALSE(node.IsActive());
  engine.Wait(1);
  EXPECT_EQ(calls, 4);
}

TEST_F(AnimatedElements, ADisabledElementHidesAtOnceAndNeverAppears) {
  Node& node = AddElement("Menu");
  auto& fade = node.Add<AnimatedUIFade>();
  fade.SetEnabled(false);
  EXPECT_FALSE(node.IsActive());
  EXPECT_EQ(Alpha(node), 0);

  fade.Appear(Count(calls));
  engine.Wait(1);
  // The callback of a refused appear is dropped, not kept for later: the final count of 2 is one
  // from the disappear and one from the second appear.
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(node.IsActive());

  fade.Disappear(Count(calls));
  EXPECT_EQ(calls, 1);

  fade.SetEnabled(true);
  fade.Appear(Count(calls));
  engine.Wait(0.6);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(node.IsActive());
}

TEST_F(AnimatedElements, AZoomShrinksWhileItFadesOutAndThenDeactivates) {
  Node& node = AddElement("Panel");
  // The first scale is the one it has when hidden, the second the one it has when shown.
  auto& zoom = node.Add<AnimatedUIZoom>(Vec2(0.5f), Vec2(1.5f));
  zoom.Disappear(Count(calls));
  EXPECT_THAT(node.Scale(), IsAt(1.5f, 1.5f));
  EXPECT_EQ(Alpha(node), 1);

  engine.Wait(0.1);
  EXPECT_GT(node.Scale().x, 0.5f);
  EXPECT_LT(node.Scale().x, 1.5f);
  EXPECT_GT(Alpha(node), 0);
  EXPECT_LT(Alpha(node), 1);

  engine.Wait(0.15);
  EXPECT_THAT(node.Scale(), IsAt(0.5f, 0.5f));
  EXPECT_EQ(Alpha(node), 0);
  EXPECT_FALSE(node.IsActive());
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimatedElements, AnAnchoredPositionWithoutFadeSlidesBothWays) {
  Node& node = AddElement("Drawer", false);
  auto& slide = node.Add<AnimatedAnchorPosition>(Vec2(0, 0), Vec2(0, -400));
  slide.fadingEffect = false;
  slide.deactivateOnDisappear = false;
  slide.SetDisappear();
  EXPECT_THAT(node.Rect().Offset(), IsAt(0, -400));
  EXPECT_TRUE(node.IsActive());

  slide.Appear(Count(calls));
  engine.Wait(0.2);
  EXPECT_THAT(node.Rect().Offset(), IsAt(0, -400));
  engine.Wait(0.4);
  EXPECT_THAT(node.Rect().Offset(), IsAt(0, 0));

  slide.Disappear(Count(calls));
  engine.Wait(0.25);
  EXPECT_THAT(node.Rect().Offset(), IsAt(0, -400));
  EXPECT_TRUE(node.IsActive());
  EXPECT_EQ(calls, 2);
}

TEST_F(AnimatedElements, AFadeWithoutItsGroupCompletesAtOnceWithoutAnimating) {
  Node& plain = AddElement("Plain", false);
  auto& fade = plain.Add<AnimatedUIFade>();
  fade.SetDisappear();
  fade.Appear(Count(calls));
  EXPECT_TRUE(plain.IsActive());
  EXPECT_EQ(calls, 1);
  fade.Disappear(Count(calls));
  // Without a group the node is not even deactivated, unlike the fade in the first test.
  EXPECT_TRUE(plain.IsActive());
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace purrlo::test
