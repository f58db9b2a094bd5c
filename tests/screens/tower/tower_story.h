#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "catalogue/scores_manager.h"
#include "core/tutorial/tutorial_steps.h"
#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "meta/tower/building_manager.h"
#include "meta/wallet/currency_manager.h"
#include "screens/tower/building_screen.h"
#include "services/analytics/track_counter.h"
#include "support/story.h"

namespace purrlo::test {

// A player past the home screen's introductions, with three results, stars and coins behind
// them, who opens the tower by the house on the home screen.
class TowerStory : public testing::Test {
 protected:
  static constexpr int kCoins = 1000;
  // What opens the first floor and no other.
  static constexpr int kStars = 3;
  // Real seconds for the tower to load behind its pop-up, and for a panel or a step to settle.
  static constexpr double kLoadSeconds = 8;
  static constexpr double kSettleSeconds = 1;

  explicit TowerStory(EngineSetup setup = {}) : game(std::move(setup)) {
    driver::PassTheIntroductions();
    services::TrackCounter::SetCounter(services::SongEvent::song_result, 3);
    Preferences::SetInt(meta::CurrencyManager::KeyOf(meta::CurrencyType::Coin), kCoins);
    Preferences::SetInt(catalogue::ScoresManager::TOTAL_STAR, kStars);
    Preferences::Save();
  }

  // The tower's own introduction passed, and its first floor opened at an earlier visit.
  static void PassTheTowerIntroduction() {
    for (const core::TutorialID step :
         {core::TutorialID::DecorationSlot, core::TutorialID::CharacterSlot,
          core::TutorialID::SelectDecoration, core::TutorialID::SelectCharacter}) {
      core::TutorialSteps::SetPassTutorial(step);
    }
    meta::BuildingManager::OpenRoom("F01");
    Preferences::SetInt(meta::BuildingManager::kLastStarKey, kStars);
    Preferences::Save();
  }

  static screens::BuildingScreen& Screen() { return *screens::BuildingScreen::Instance(); }

  static screens::BuildingFloor& Floor(const std::string& id) {
    return *Screen().Tower().GetFloorViewById(id);
  }

  bool IsInTower() const {
    return screens::BuildingScreen::Instance() != nullptr &&
           game.State() == core::GameState::Building;
  }

  void OpenTower() {
    ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10)) << NameOf(game.State());
    ASSERT_TRUE(game.TapWhenShown("Building")) << NameOf(game.State());
    ASSERT_TRUE(game.WaitUntil([this] { return IsInTower(); }, kLoadSeconds));
    game.Wait(kSettleSeconds);
  }

  void LeaveTower() {
    ASSERT_TRUE(game.TapWhenShown("Back"));
    ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, kLoadSeconds + 5))
        << NameOf(game.State());
  }

  // Drags the tower, as a finger would, until the floor's room is in the middle of the screen.
  void ScrollToFloor(const std::string& id) {
    constexpr int kMostDrags = 12;
    for (int drag = 0; drag < kMostDrags; ++drag) {
      const Box view = Screen().ScrollRect().GetNode().Rect().OnScreen();
      const float line = Floor(id).FloorImage().WorldPosition().y;
      const float middle = view.Center().y;
      if (std::abs(line - middle) < view.Size().y / 4) return;
      // A finger moved up shows what is above.
      const float step = std::clamp(middle - line, -view.Size().y / 3, view.Size().y / 3);
      const Vec2 from{view.Center().x, middle - step / 2};
      game.Drag(driver::FlipVertically(from), driver::FlipVertically(from + Vec2(0, step)), 0.5);
      game.Wait(kSettleSeconds);
    }
    FAIL() << "the floor " << id << " did not come into view";
  }

  void Tap(std::string_view name) {
    ASSERT_TRUE(game.TapWhenShown(name, 2)) << name;
    game.Wait(kSettleSeconds);
  }

  Story game;
};

}  // namespace purrlo::test
