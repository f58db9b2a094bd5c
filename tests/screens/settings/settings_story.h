#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "support/story.h"

namespace purrlo::test {

// A player past the introductions, on the home screen, who opens the settings by their button.
class SettingsStory : public testing::Test {
 protected:
  // Real seconds for a screen or a pop-up to come in or go.
  static constexpr double kTransitionSeconds = 1;

  SettingsStory() {
    driver::PassTheIntroductions();
    EXPECT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10));
  }

  void OpenSettings() {
    ASSERT_TRUE(game.TapWhenShown("Settings")) << NameOf(game.State());
    ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("Back"); }, kTransitionSeconds));
    game.Wait(kTransitionSeconds);
  }

  void Leave() {
    game.Tap("Back");
    ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10)) << NameOf(game.State());
  }

  // Rolls the list on until a control of that name can be tapped, and taps it once the list has
  // come to rest, as a touch on a moving list only stops it; false when the list ends first.
  bool ScrollToAndTap(std::string_view name) {
    constexpr int kMostNotches = 60;
    constexpr Vec2 kMiddle{270, 480};
    for (int notch = 0; notch < kMostNotches && !game.IsTappable(name); ++notch) {
      game.Wheel(kMiddle, -1);
      game.Wait(kTransitionSeconds);
    }
    if (!game.IsTappable(name)) return false;
    game.Tap(name);
    return true;
  }

  // A tap on the slider of that name, at that share of its track from the left.
  void Slide(std::string_view name, float share) {
    const Box track = Scenes::Current().Find(name)->Find("Track")->Rect().OnScreen();
    const Vec2 point{track.min.x + share * track.Size().x, track.Center().y};
    game.Tap(driver::FlipVertically(point));
  }

  Story game;
};

}  // namespace purrlo::test
