/*
 * Steps a praise word through simulated time and checks its alpha, scale and height at chosen
 * moments. A bite runs one timed course of rising and fading, a long note replaces it with an
 * endless pulse, and hiding ends that. The waits follow the lengths of these animations, so a
 * change to their timing means changing the waits too.
 */
#include "gameplay/scene/random_text.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using gameplay::RandomText;
using testing::Contains;
using testing::FloatNear;

constexpr float kNear = 0.02f;

// A praise word at a cat's mouth, and where it stands.
class PraiseWord : public testing::Test {
 protected:
  PraiseWord() { game.Launch(); }

  float Alpha() const { return label.Alpha(); }
  float Scale() const { return word.Scale().x; }
  float Height() const { return word.Position().y; }

  TestEngine game;
  // The label and the node below are taken from this member, so it must be declared before them.
  RandomText& text = gameplay::BuildRandomText(Scenes::Root().AddChild("Mouth"));
  Label& label = *text.GetNode().Get<Label>();
  Node& word = text.GetNode();
};

TEST_F(PraiseWord, ABiteShowsAWordThatRisesSettlesAndFades) {
  text.ShowThenFadeOut();
  EXPECT_THAT(text.words, Contains(label.Text()));
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(Scale(), 0);

  game.Wait(0.15);
  EXPECT_THAT(Alpha(), FloatNear(1, kNear));
  // The word overshoots to 1.1 times its resting scale before it settles, and is halfway up by
  // then.
  EXPECT_THAT(Scale(), FloatNear(1.1f * text.scaleMin, kNear));
  EXPECT_THAT(Height(), FloatNear(0.5f * text.moveRange, kNear));

  game.Wait(0.45);
  EXPECT_THAT(Alpha(), FloatNear(0, kNear));
  EXPECT_THAT(Scale(), FloatNear(text.scaleMin, kNear));
  EXPECT_THAT(Height(), FloatNear(text.moveRange, kNear));
}

TEST_F(PraiseWord, ASecondBiteCancelsTheFirstWordsFade) {
  text.ShowThenFadeOut();
  game.Wait(0.1);
  text.ShowThenFadeOut();
  // The first word would be fading out by now.
  game.Wait(0.3);
  // The second word is 0.3 s old and still fully shown, at half height.
  EXPECT_THAT(Alpha(), FloatNear(1, kNear));
  EXPECT_THAT(Height(), FloatNear(0.5f * text.moveRange, kNear));
}

TEST_F(PraiseWord, ALongNotePulsesTheWordUntilItIsHidden) {
  text.ShowThenFadeOut();
  game.Wait(0.05);
  text.ZoomAndLoop();
  // The pulse does not wait for the rise: height and scale jump to their values within the call.
  EXPECT_THAT(Height(), FloatNear(0.5f * text.moveRange, kNear));
  EXPECT_EQ(Scale(), text.scaleMin);

  // The fade in, then out and back, again and again.
  game.Wait(0.1 + 0.15);
  EXPECT_THAT(Scale(), FloatNear(text.scaleMax, 0.05f));
  game.Wait(0.15);
  EXPECT_THAT(Scale(), FloatNear(text.scaleMin, 0.05f));
  // A whole pulse takes 0.3 s, so three of them and a half end at the largest scale again.
  game.Wait(0.3 * 3 + 0.15);
  EXPECT_THAT(Scale(), FloatNear(text.scaleMax, 0.1f));
  EXPECT_THAT(Alpha(), FloatNear(1, kNear));
  // The rise of the first bite was cancelled with it.
  EXPECT_THAT(Height(), FloatNear(0.5f * text.moveRange, kNear));

  text.Hide();
  const float stoppedAt = Scale();
  game.Wait(0.5);
  EXPECT_THAT(Alpha(), FloatNear(0, kNear));
  // An unchanged scale after 0.5 s shows that the pulse has stopped and not merely become
  // invisible.
  EXPECT_EQ(Scale(), stoppedAt);
}

TEST_F(PraiseWord, AColourLeavesTheFadeAlone) {
  text.ShowThenFadeOut();
  game.Wait(0.05);
  const float alpha = Alpha();
  text.SetColor(Color::Hex(0xff7fa5));
  // Halfway through the fade in, the new colour takes over the current alpha instead of bringing
  // its own.
  EXPECT_EQ(label.color, Color::Hex(0xff7fa5).WithAlpha(alpha));
}

}  // namespace
}  // namespace purrlo::test
