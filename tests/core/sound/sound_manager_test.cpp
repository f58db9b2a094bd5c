/*
 * Plays interface sounds through SoundManager and measures with a microphone which tones can be
 * heard. Clicks, errors and clips played by PlayOnlyOneSound pass one gate, which shuts when a
 * sound starts and opens again by a timer. Purchases are tested for their callback, which depends
 * on the delay given and on the sound setting.
 */
#include "core/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "core/settings/setting_manager.h"
#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "support/test_engine.h"
#include "support/test_sounds.h"

namespace purrlo::test {
namespace {

using core::SettingManager;
using core::SettingName;
using core::SoundManager;

// Each clip is a tone of its own, so that the microphone tells them apart.
constexpr double kClickHertz = 400;
constexpr double kErrorHertz = 600;
constexpr double kLongHertz = 800;
constexpr double kPurchaseHertz = 1000;
// The gap between the two limits is deliberate: a tone of middling strength fails a check for
// sound as well as one for silence.
constexpr float kHeard = 0.1f;
constexpr float kSilent = 0.01f;

class InterfaceSounds : public testing::Test {
 protected:
  InterfaceSounds() {
    Node& node = Scenes::Root().AddChild("SoundManager");
    node.Add<SoundManager>(node.Add<AudioSource>(), SoundManager::Clips{
                                                        .click = MakeTone(0.3, kClickHertz),
                                                        .purchased = MakeTone(0.5, kPurchaseHertz),
                                                        .error = MakeTone(0.3, kErrorHertz),
                                                    });
    engine.Launch();
  }

  TestEngine engine;
  Microphone microphone;
  AudioClip longClip = MakeTone(3, kLongHertz);
};

TEST_F(InterfaceSounds, ClicksErrorsAndOnlyOneSoundsShareOneGate) {
  SoundManager::PlayClickSfx();
  engine.Wait(0.05);
  SoundManager::PlayErrorSound();
  engine.Wait(0.15);
  EXPECT_GT(microphone.Amplitude(kClickHertz), kHeard);
  EXPECT_LT(microphone.Amplitude(kErrorHertz), kSilent) << "0.05 s after a click";
  // It is now 0.2 s since the click, whose clip lasts 0.3 s, so the gate opens before the click
  // has ended.
  SoundManager::PlayErrorSound();
  engine.Wait(0.15);
  EXPECT_GT(microphone.Amplitude(kErrorHertz), kHeard) << "0.2 s after it";

  // Lets the 0.3 s tones of the click and the error die away, so that they do not count in the
  // next measurements.
  engine.Wait(0.5);
  SoundManager::PlayOnlyOneSound(longClip);
  engine.Wait(1);
  SoundManager::PlayClickSfx();
  engine.Wait(0.15);
  EXPECT_GT(microphone.Amplitude(kLongHertz), kHeard);
  EXPECT_LT(microphone.Amplitude(kClickHertz), kSilent) << "while the long clip plays";
  EXPECT_FALSE(SoundManager::IsGateOpen());
  // Together with the 1 s and 0.15 s before, this makes 3.05 s, just past the end of the 3 s clip.
  engine.Wait(1.9);
  EXPECT_TRUE(SoundManager::IsGateOpen());
}

TEST_F(InterfaceSounds, TheGateOpensInRealTimeAndTheSoundSwitchLeavesItOpen) {
  // With the scale at 0, game time stands still, so a gate timed by it would stay shut.
  Time::SetScale(0);
  SoundManager::PlayClickSfx();
  EXPECT_FALSE(SoundManager::IsGateOpen());
  engine.Wait(0.15);
  EXPECT_TRUE(SoundManager::IsGateOpen()) << "in a pause too";

  engine.Wait(0.3);
  SettingManager::SetBool(SettingName::Sound, false);
  SoundManager::PlayClickSfx();
  SoundManager::PlayOnlyOneSound(longClip);
  SoundManager::PlayPurchasedSfx();
  // With sound off, the calls must return before they shut the gate; otherwise the long clip would
  // block it for 3 s without being heard.
  EXPECT_TRUE(SoundManager::IsGateOpen());
  engine.Wait(0.15);
  for (double hertz : {kClickHertz, kLongHertz, kPurchaseHertz}) {
    EXPECT_LT(microphone.Amplitude(hertz), kSilent) << hertz;
  }
}

TEST_F(InterfaceSounds, APurchaseCallsBackAfterItsClipAndNeverWithoutSound) {
  const double start = Time::Now(Clock::Real);
  std::optional<double> calledAfter;
  // A delay of 0 stands for the length of the clip itself, here 0.5 s.
  SoundManager::PlayPurchasedSfx([&] { calledAfter = Time::Now(Clock::Real) - start; }, 0);
  ASSERT_TRUE(engine.WaitUntil([&] { return calledAfter.has_value(); }, 1));
  EXPECT_NEAR(*calledAfter, 0.5, 0.02);

  bool called = false;
  // A delay above 0 is used as given: the callback has come by 0.3 s, before the clip ends at 0.5
  // s.
  SoundManager::PlayPurchasedSfx([&] { called = true; }, 0.25f);
  engine.Wait(0.3);
  EXPECT_TRUE(called);

  called = false;
  SettingManager::SetBool(SettingName::Sound, false);
  SoundManager::PlayPurchasedSfx([&] { called = true; }, 0.25f);
  // This is four times the delay, so the callback was dropped and is not merely late.
  engine.Wait(1);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace purrlo::test
