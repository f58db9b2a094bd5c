#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <vector>

#include "catalogue/song_deck.h"
#include "core/game_system.h"
#include "core/popups/back_press_handler.h"
#include "core/states/states_manager.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/text/translations.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "screens/popups/popup_manager_layout.h"
#include "services/ads/ads_manager.h"
#include "support/scripted_ads.h"
#include "support/test_engine.h"

namespace purrlo::test {

// A deck that takes every song, or none.
class AllOrNoneDeck : public catalogue::SongDeck {
 public:
  explicit AllOrNoneDeck(bool loads) : loads_(loads) {}

  bool LoadChart(const core::SongInfo&, const std::filesystem::path&, bool) override {
    return loads_;
  }
  void LoadAudio(const core::SongInfo&, const std::filesystem::path&, bool,
                 OnDone onDone) override {
    onDone(loads_);
  }

 private:
  bool loads_;
};

// The managers that the windows around a song work with, a scripted advertising provider, the
// gameplay scene's manager, and the home canvas that a window is put on. The texts are English.
class SongWindows : public testing::Test {
 protected:
  using GameState = core::GameState;

  SongWindows() {
    ads = &ScriptedAds::Install();
    Spawn(BuildManagers, Scenes::Current());
    canvas = &AddCanvas(Scenes::Current(), "HomeCanvas");
    Translations::SetLanguage("English");
    engine.Step();
  }

  static void BuildManagers(Node& scene) {
    Node& managers = scene.AddChild("Managers");
    managers.Add<core::GameSystem>();
    managers.AddChild("AdsManager").Add<services::AdsManager>();
    managers.AddChild("BackPressHandler").Add<core::BackPressHandler>();
    managers.AddChild("StatesManager").Add<core::StatesManager>();
    screens::BuildPopupManager(managers);
    scene.AddChild("Gameplay")
        .Add<gameplay::GameplaySceneManager>(gameplay::GameplaySceneManager::Setup{});
  }

  static core::StatesManager& States() { return *core::StatesManager::Instance(); }
  static GameState State() { return States().GAMESTATE(); }

  // From the start, by the way a song goes: home, ready, playing, and then the states given.
  void Reach(const std::vector<GameState>& path) {
    ASSERT_TRUE(States().ChangeToHome(false));
    ASSERT_TRUE(engine.WaitUntil([] { return State() == GameState::ActionPhase; }, 1));
    ASSERT_TRUE(States().ChangeGameState(GameState::Playing));
    for (const GameState state : path) ASSERT_TRUE(States().ChangeGameState(state));
  }

  // Once its window has come in and takes touches.
  template <typename Screen>
  void Open(Screen& screen) {
    screen.Show();
    engine.Wait(Window::kTransitionSeconds + 0.05);
  }

  static bool IsShown(const Node& screen) {
    const Window* window = screen.Get<Window>();
    return screen.IsActive() && window != nullptr && window->IsOn();
  }

  TestEngine engine;
  ScriptedAds* ads = nullptr;
  Node* canvas = nullptr;
};

}  // namespace purrlo::test
