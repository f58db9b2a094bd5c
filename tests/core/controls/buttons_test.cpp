/*
 * Follows a click from the finger through the button, with its sound and its OnClick event, to the
 * ButtonManager group that reports it. The fixture records both ends: clicks holds what the
 * buttons raised, reported what a group let through, and the microphone tells by pitch which
 * button sounded. Two separate locks are at work, one of the group and one of the button itself,
 * and the waits in the tests are chosen to fall just before or after their ends. Buttons are added
 * before their group, which takes pointers to them.
 */
#include <gmock/gmock.h>

#include "core/controls/button_extended.h"
#include "core/controls/button_manager.h"
#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/enum_names.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"
#include "support/test_sounds.h"

namespace purrlo::test {
namespace {

using core::ButtonBase;
using core::ButtonExtended;
using core::ButtonID;
using core::ButtonManager;
using testing::ElementsAre;
using testing::IsEmpty;

// An amplitude between the two limits passes neither check, so a faint remainder counts neither as
// sound nor as silence.
constexpr float kHeard = 0.1f;
constexpr float kSilent = 0.01f;
constexpr Vec2 kButtonSize{300, 300};

// A screen of buttons, each with a tone of its own for its click.
class Buttons : public testing::Test {
 protected:
  Buttons() {
    Node& managers = Scenes::Root().AddChild("Managers");
    managers.Add<core::GameSystem>();
    managers.Add<core::SoundManager>(managers.Add<AudioSource>(), core::SoundManager::Clips{});
    // By default the log keeps errors and drops warnings. The first test counts logged clicks, so
    // the threshold is changed and applied before any click.
    core::SettingManager::SetInt(core::SettingName::LogLevel,
                                 static_cast<int>(core::LogLevel::Warning));
    core::SettingManager::ApplySettings();
    engine.Launch();
  }

  ButtonExtended& AddButton(ButtonID id, float hertz, float left, ButtonBase::Options options = {},
                            ButtonExtended::States states = {}) {
    Node& node = canvas.AddChild(std::string(NameOf(id)));
    node.Rect().Place(anchor::kTopLeft, {left, -100}, kButtonSize);
    // These two fields replace whatever the caller passed, while others, such as blockDuration, go
    // through unchanged.
    options.id = id;
    options.soundFx = MakeTone(0.3, hertz);
    auto& button = node.Add<ButtonExtended>(std::move(options), std::move(states));
    button.OnClick.Listen(
        button, [this](ButtonID clicked) { clicks.push_back(std::string(NameOf(clicked))); });
    return button;
  }

  ButtonManager& AddGroup(std::vector<ButtonBase*> buttons) {
    auto& group = canvas.AddChild("Group").Add<ButtonManager>(std::move(buttons));
    group.OnButtonClicked.Listen(
        group, [this](ButtonID clicked) { reported.push_back(std::string(NameOf(clicked))); });
    return group;
  }

  // Where a player would put a finger on it.
  static Vec2 CentreOf(const ButtonBase& button) {
    // The layout and the touch input measure height from opposite edges, so the centre has to be
    // flipped.
    return driver::FlipVertically(button.GetNode().Rect().OnScreen().Center());
  }

  TestEngine engine;
  Microphone microphone;
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  // What the buttons heard, and what their group let through.
  std::vector<std::string> clicks;
  std::vector<std::string> reported;
};

TEST_F(Buttons, AGroupLetsOneClickThroughInHalfASecond) {
  ButtonExtended& settings = AddButton(ButtonID::Settings, 500, 100);
  ButtonExtended& songs = AddButton(ButtonID::Songs, 700, 600);
  AddGroup({&settings, &songs});
  // Lines logged before this point are left out of the count at the end.
  const std::size_t mark = engine.LogLines().size();

  // The second tap comes about 0.2 seconds after the first, within the group's lock. Its button
  // still sounds and raises OnClick, and only the report is held back. The third tap, about 0.6
  // seconds after the first, goes through again.
  engine.Tap("Settings");
  engine.Wait(0.2);
  engine.Tap("Songs");
  engine.Wait(0.1);
  EXPECT_GT(microphone.Amplitude(700), kHeard) << "the second still sounds";
  EXPECT_THAT(clicks, ElementsAre("Settings", "Songs"));
  EXPECT_THAT(reported, ElementsAre("Settings"));

  engine.Wait(0.3);
  engine.Tap("Settings");
  EXPECT_THAT(reported, ElementsAre("Settings", "Settings"));
  EXPECT_EQ(
      std::ranges::count(std::vector(engine.LogLines().begin() + mark, engine.LogLines().end()),
                         "ID =Settings clicked"),
      2);
}

TEST_F(Buttons, AClickFromOutsideTheGroupIsRefusedWhileItIsLocked) {
  // The group has no buttons, since PublicButtonClicked takes clicks from elsewhere, yet it obeys
  // the same lock.
  ButtonManager& group = AddGroup({});
  EXPECT_TRUE(group.PublicButtonClicked(ButtonID::SongItem));
  engine.Wait(0.4);
  EXPECT_FALSE(group.PublicButtonClicked(ButtonID::SongItem));
  EXPECT_THAT(reported, ElementsAre("SongItem"));
  // This is 0.55 seconds after the accepted click but only 0.15 after the refused one. Being let
  // through shows that a refused click does not start the lock anew.
  engine.Wait(0.15);
  EXPECT_TRUE(group.PublicButtonClicked(ButtonID::SongItem));
  // Without this the next click would fall into the lock that the previous line has just started.
  group.ResetClicks();
  EXPECT_TRUE(group.PublicButtonClicked(ButtonID::SongItem));
  EXPECT_THAT(reported, ElementsAre("SongItem", "SongItem", "SongItem"));
}

TEST_F(Buttons, ADisabledButtonNeitherGivesNorSoundsNorReportsAndShowsItsOtherFace) {
  Node& lit = canvas.AddChild("Lit");
  Node& greyed = canvas.AddChild("Greyed");
  ButtonExtended& button = AddButton(ButtonID::DailyReward, 500, 100, {},
                                     {.onEnabledObjects = {&lit}, .onDisabledObjects = {&greyed}});
  AddGroup({&button});
  // Returns the scale while the finger is down, after 0.15 seconds for the press to settle. It
  // also lifts the finger and waits again, so each call is a whole click that may sound and be
  // reported.
  const auto pressedScale = [&] {
    engine.Down(1, CentreOf(button));
    engine.Wait(0.15);
    const float pressed = button.GetNode().Scale().x;
    engine.Up(1);
    engine.Wait(0.15);
    return pressed;
  };

  button.SetEnabled(false);
  EXPECT_FALSE(lit.IsActive());
  EXPECT_TRUE(greyed.IsActive());
  EXPECT_FALSE(button.Interactable());
  EXPECT_EQ(pressedScale(), 1);
  // The tone lasts 0.3 seconds, so one started by lifting the finger would still be heard now.
  EXPECT_LT(microphone.Amplitude(500), kSilent);
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_THAT(reported, IsEmpty());

  button.SetEnabled(true);
  EXPECT_TRUE(lit.IsActive());
  EXPECT_FALSE(greyed.IsActive());
  EXPECT_NEAR(pressedScale(), ButtonBase::kPressedScale, 1e-3f);
  EXPECT_NEAR(button.GetNode().Scale().x, 1, 1e-3f);
  EXPECT_THAT(reported, ElementsAre("DailyReward"));
}

TEST_F(Buttons, AClickLocksTheButtonForItsBlockUnlessItIsDisabledMeanwhile) {
  ButtonExtended& locking = AddButton(ButtonID::Replay, 500, 100);
  ButtonExtended& open = AddButton(ButtonID::Home, 700, 600, {.blockDuration = 0});

  engine.Tap("Home");
  // With a block of 0 the button takes clicks again at once, whereas the default one below is
  // still locked after its tap.
  EXPECT_TRUE(open.Interactable());
  engine.Tap("Replay");
  EXPECT_FALSE(locking.Interactable());
  engine.Wait(0.55);
  EXPECT_TRUE(locking.Interactable());

  engine.Tap("Replay");
  engine.Wait(0.2);
  // The button is disabled 0.2 seconds into its block. By the check, 0.6 seconds after the tap,
  // the block is over, and its end must not switch the disabled button on again.
  locking.SetEnabled(false);
  engine.Wait(0.4);
  EXPECT_FALSE(locking.Interactable());
  EXPECT_THAT(clicks, ElementsAre("Home", "Replay", "Replay"));
}

}  // namespace
}  // namespace purrlo::test
