#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game_system.h"
#include "core/records/note_theme_so.h"
#include "core/states/states_manager.h"
#include "engine/scene/scenes.h"
#include "gameplay/cats/cat_body.h"
#include "meta/shop/shop_manager.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "support/test_engine.h"

namespace purrlo::test {

// What a gameplay cat needs around it: the shop, the log, the state machine and the gameplay
// tunables of the ice-cream theme. Returns the state machine.
inline core::StatesManager& AddGameplayManagers() {
  meta::ShopManager::Initialize();
  Node& managers = Scenes::Root().AddChild("Managers");
  managers.Add<core::GameSystem>();
  core::StatesManager& states = managers.Add<core::StatesManager>();
  Scenes::Current()
      .AddChild("Tunables")
      .Add<notes::GameplaySceneTesterSetting>(*core::NoteThemeSO::Packaged("IceCream"));
  return states;
}

// The left gameplay cat, alone in a scene with the state machine, the shop and the gameplay
// tunables. A new player's left cat is Toffee, of the first family, who does not nap.
class GameplayCat : public testing::Test {
 protected:
  using GameState = core::GameState;

  GameplayCat() {
    states = &AddGameplayManagers();
    cat = &Scenes::Current().AddChild("LeftCat");
    movement = &cat->Add<gameplay::CatMovement>(true);
    body.emplace(gameplay::BuildGameplayCatBody(*cat, *movement));
    game.Launch();
  }

  gameplay::CharacterAnimation& Animation() { return body->animation; }
  // What the body of the skeleton in view loops or plays.
  const std::string& Body() { return Animation().ActiveCharacter().Playing(0).animation; }
  static meta::CharacterData& Cat(std::string_view id) {
    return *meta::ShopManager::GetCharacterData(id);
  }

  // After the lock that follows Home.
  void Go(GameState state) {
    game.Wait(core::StatesManager::kStateLockedSeconds + 0.05);
    ASSERT_TRUE(states->ChangeGameState(state)) << static_cast<int>(state);
  }
  void Play() {
    Go(GameState::Home);
    Go(GameState::ActionPhase);
    Go(GameState::Playing);
  }

  TestEngine game;
  core::StatesManager* states = nullptr;
  Node* cat = nullptr;
  gameplay::CatMovement* movement = nullptr;
  std::optional<gameplay::CatBody> body;
};

}  // namespace purrlo::test
