#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "core/settings/setting_name.h"
#include "driver/play_setup.h"
#include "engine/base/enum_names.h"
#include "engine/input/key.h"
#include "engine/storage/preferences.h"
#include "support/story.h"

namespace purrlo::test {

// A developer in admin mode, past the introductions, on the home screen, who reaches the tools
// from the settings screen by touch.
class DeveloperStory : public testing::Test {
 protected:
  // Real seconds for a screen or a pop-up to come in or go.
  static constexpr double kTransitionSeconds = 1;
  // Tries of a finger's drag up a list before what is looked for is given up.
  static constexpr int kMostDrags = 14;
  static constexpr int kMostKeys = 20;

  explicit DeveloperStory(int framesPerSecond = 60) : game(EngineSetup(), framesPerSecond) {
    driver::PassTheIntroductions();
    Set(core::SettingName::AdminMode, 1);
    // The warnings of the log, which tell what the panel refused.
    Set(core::SettingName::LogLevel, 4);
  }

  // Before the game starts, as a developer's earlier visit left it.
  static void Set(core::SettingName setting, int value) {
    Preferences::SetInt(std::string(NameOf(setting)), value);
  }
  static void Set(core::SettingName setting, float value) {
    Preferences::SetFloat(std::string(NameOf(setting)), value);
  }

  void Start() {
    Preferences::Save();
    ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10));
  }

  // Drags the list under the finger up until a control of that name can be tapped.
  bool ScrollTo(std::string_view name) {
    for (int drag = 0; drag < kMostDrags; ++drag) {
      if (game.IsTappable(name)) return true;
      game.Drag({270, 700}, {270, 480}, 0.4);
      game.Wait(0.6);
    }
    return game.IsTappable(name);
  }

  void Tap(std::string_view name) {
    ASSERT_TRUE(ScrollTo(name)) << name;
    game.Tap(name);
  }

  void OpenTuning() {
    ASSERT_TRUE(game.TapWhenShown("Settings"));
    game.Wait(kTransitionSeconds);
    Tap("Tuning");
    game.Wait(kTransitionSeconds);
    ASSERT_TRUE(game.IsTappable("Save"));
  }

  // Opens a prompt's field, empties it, types the text and takes it by the OK button.
  void Enter(std::string_view prompt, const std::string& text) {
    const std::string name(prompt);
    Tap(name);
    game.Wait(0.2);
    // Where the field opens below the sight, the drag to it ends the editing, which a tap on it
    // takes up again.
    Tap(name + "Field");
    for (int key = 0; key < kMostKeys && !game.ShownText(name + "Field").empty(); ++key) {
      game.Press(Key::Backspace);
    }
    game.Type(text);
    game.Tap(name + "OK");
    game.Wait(0.2);
  }

  Story game;
};

}  // namespace purrlo::test
