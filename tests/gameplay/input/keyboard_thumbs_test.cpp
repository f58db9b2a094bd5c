/*
 * Checks how held keys steer the cats: A and D move the left cat, Left and Right the right one,
 * and Space presses both touch panels. A held key keeps its cat in an outer or inner lane, and
 * letting go, or holding both keys of a side, returns it to the middle. Keys and mouse can steer
 * side by side, and a pause delays the return until play goes on.
 */
#include "gameplay/input/keyboard_thumbs.h"

#include <gmock/gmock.h>

#include "core/settings/setting_manager.h"
#include "gameplay/input/steered_cats.h"

namespace purrlo::test {
namespace {

using core::GameState;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The lanes -5, 0 and 5 with the lane offset of 1.55; the outer ones pulled in by an eighth.
constexpr float kLeftOuter = -3.325f;
constexpr float kLeftMiddle = -2.5f;
constexpr float kLeftInner = -1.675f;
constexpr float kRightInner = 1.675f;
constexpr float kRightMiddle = 2.5f;
constexpr float kRightOuter = 3.325f;

class Keyboard : public SteeredCats {
 protected:
  void Hold(Key key) {
    engine.SetKey(key, true);
    Frames(3);
  }
  void LetGo(Key key) {
    engine.SetKey(key, false);
    Frames(3);
  }
  // Compares targets because three frames are too short for the cats themselves: with half the gap
  // closed in each, an eighth of 0.825, about 0.1, would still be left.
  void ExpectTargets(float leftX, float rightX) {
    EXPECT_NEAR(left->TargetX(), leftX, 0.002f);
    EXPECT_NEAR(right->TargetX(), rightX, 0.002f);
  }
};

TEST_F(Keyboard, KeysHoldEachCatInALaneAtAnySensitivity) {
  Play();
  // One pixel of drag is worth about 0.005 world units at 0.4 and 0.248 at 20, yet the lanes must
  // come out the same. Each round ends with no key held, so the next one starts from the middle.
  for (const float sensitivity : {0.4f, 3.5f, 20.f}) {
    SCOPED_TRACE(sensitivity);
    core::SettingManager::SetFloat(core::SettingName::TouchSensitivity, sensitivity);
    Hold(Key::A);
    Hold(Key::Right);
    ExpectTargets(kLeftOuter, kRightOuter);
    LetGo(Key::A);
    Hold(Key::D);
    LetGo(Key::Right);
    Hold(Key::Left);
    ExpectTargets(kLeftInner, kRightInner);
    // Both keys of a side.
    Hold(Key::A);
    ExpectTargets(kLeftMiddle, kRightInner);
    LetGo(Key::A);
    LetGo(Key::D);
    LetGo(Key::Left);
    ExpectTargets(kLeftMiddle, kRightMiddle);
  }
}

TEST_F(Keyboard, SpacePressesBothHalvesAsLongAsItIsHeld) {
  ASSERT_TRUE(states->ChangeToHome(false));
  engine.Wait(0.55);
  Hold(Key::Space);
  EXPECT_THAT(Heard(), UnorderedElementsAre("left down", "right down"));
  Frames(10);
  EXPECT_THAT(Heard(), IsEmpty()) << "nothing to steer before the song";
  LetGo(Key::Space);
  EXPECT_THAT(Heard(), UnorderedElementsAre("left up", "right up"));
  ExpectTargets(kLeftMiddle, kRightMiddle);
}

TEST_F(Keyboard, AKeyLetGoDuringAPauseTakesItsCatBackToTheMiddleWhenPlayGoesOn) {
  Play();
  Hold(Key::D);
  ASSERT_TRUE(states->PauseGame(false));
  LetGo(Key::D);
  ExpectTargets(kLeftInner, kRightMiddle);

  Change(GameState::Resume);
  Change(GameState::Playing);
  Frames(2);
  ExpectTargets(kLeftMiddle, kRightMiddle);
}

TEST_F(Keyboard, TheMouseSteersBesideTheKeysAndIsNotPulledBackOnceTheyLetGo) {
  Play();
  // Space has pressed and released both halves before the mouse comes, so the keys have already
  // let go of the right half that the mouse then steers.
  Hold(Key::Space);
  LetGo(Key::Space);
  Hold(Key::A);
  engine.Down(PointerEvent::kMouse, OnRight());
  engine.Step();
  engine.Move(PointerEvent::kMouse, OnRight(10));
  Frames(3);
  const float mouseTarget = kRightMiddle + 10 * 2 * 3.5f * 0.0062f;
  ExpectTargets(kLeftOuter, mouseTarget);

  LetGo(Key::A);
  engine.Up(PointerEvent::kMouse);
  engine.Down(PointerEvent::kMouse, OnLeft());
  engine.Step();
  engine.Move(PointerEvent::kMouse, OnLeft(10));
  Frames(3);
  ExpectTargets(kLeftMiddle + 10 * 2 * 3.5f * 0.0062f, mouseTarget);
  EXPECT_THAT(Heard(), testing::Contains("left down"));
}

}  // namespace
}  // namespace purrlo::test
