#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/states/states_manager.h"
#include "core/ui/animated_ui.h"
#include "core/ui/canvas_util.h"
#include "driver/play_setup.h"
#include "engine/base/enum_names.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"
#include "gameplay/score/scores_manager.h"
#include "meta/shop/shop_manager.h"
#include "screens/home/canvas_menu_gameplay.h"
#include "screens/result/result_screen.h"
#include "services/remote_server.h"
#include "support/scripted_ads.h"
#include "support/test_engine.h"

namespace purrlo::test {

// The real game and its own result, which the home canvas opens after a short play that scored so
// much: on Complete, or once the revive offer has been declined.
class ResultGame {
 public:
  using GameState = core::GameState;

  struct Options {
    bool isPastTheTutorial = true;
    // Remote values for the run; the built-in ones where it has none.
    Json remoteValues = Json::object();
    // Advertisements that are always there, and stay until the test closes them.
    bool hasAds = false;
    // Of the settings' list; the player's own when negative.
    int language = -1;
  };

  explicit ResultGame(EngineSetup setup = {}) : game(remote.Setup(std::move(setup))) {}

  void Start(const Options& options) {
    if (options.isPastTheTutorial) driver::PassTheIntroductions();
    if (options.language >= 0) Preferences::SetInt("Language", options.language);
    remote.Publish(options.remoteValues);
    // The managers come a frame at a time after the first.
    game.Launch();
    if (options.hasAds) ads = &ScriptedAds::Install();
    ASSERT_TRUE(driver::WaitForState(game, GameState::ActionPhase, 10));
    screen = Scenes::Current().GetAllBelow<screens::ResultScreen>().front();
  }

  static core::StatesManager& States() { return *core::StatesManager::Instance(); }

  // After the lock that follows each change.
  void Go(GameState state) {
    game.Wait(core::StatesManager::kStateLockedSeconds + 0.05);
    ASSERT_TRUE(States().ChangeGameState(state)) << NameOf(state);
  }

  // From ActionPhase or Restart.
  void Finish(bool isCompleted, int score, int stars = 0) {
    Go(GameState::Playing);
    gameplay::ScoresManager& scores = *gameplay::ScoresManager::Instance();
    if (score > 0) scores.AddScoreCurrentSong(score);
    if (stars > 0) scores.AddStarScoreCurrentSong(stars);
    if (isCompleted) {
      Go(GameState::Complete);
      return;
    }
    Go(GameState::ShowRevive);
    game.Wait(Window::kTransitionSeconds + 0.05);
    game.Tap("Skip");
    // The home canvas lets the failure sink in before the result.
    game.WaitUntil([this] { return IsOpen(); },
                   screens::CanvasMenuGameplay::kFailedResultDelay + 0.1);
  }

  Node& Part(std::string_view name) const {
    Node* node = screen->GetNode().Find(name);
    if (node == nullptr) throw std::logic_error("the result has no " + std::string(name));
    return *node;
  }
  // Whether the button or line has been told to show.
  bool Shows(std::string_view name) const {
    return Part(name).Get<core::AnimatedUI>()->IsAppeared();
  }
  bool IsOpen() const { return screen->GetNode().Get<Window>()->IsOn(); }
  std::string Text(std::string_view name) const { return Part(name).Get<Label>()->Text(); }
  // Until what shows has finished appearing and can be tapped.
  void LetItAppear() { game.Wait(0.6); }

  // Every cat earned by playing, but the first, which is so many songs from its price.
  static const meta::CharacterData& EarnAllCatsBut(int songsToGo) {
    const meta::CharacterData* first = nullptr;
    for (const auto& cat : meta::ShopManager::Characters()) {
      if (cat->unlockType != core::ItemUnlockType::Progression) continue;
      const int left = first == nullptr ? songsToGo : 0;
      if (first == nullptr) first = cat.get();
      meta::ShopManager::SetProgression(*cat, cat->price - left);
    }
    return *first;
  }

  RemoteServer remote;
  TestGame game;
  ScriptedAds* ads = nullptr;
  screens::ResultScreen* screen = nullptr;
};

}  // namespace purrlo::test
