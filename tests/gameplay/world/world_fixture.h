#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "core/game_system.h"
#include "core/records/note_data.h"
#include "core/states/states_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/system/device.h"
#include "gameplay/eating/cat_body_logic_collision.h"
#include "gameplay/input/cat_movement.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "gameplay/score/scores_manager.h"
#include "gameplay/world/gameplay_world.h"
#include "meta/shop/shop_manager.h"
#include "notes/items/eatable_collection.h"
#include "notes/items/note_pools.h"
#include "notes/items/short_note.h"
#include "support/test_engine.h"

namespace purrlo::test {

// The scene of play without a song: the state machine, the score and the world with its two cats,
// its manager and its note engine, whose spawner has nothing to spawn. Food is put in place by
// hand, and falls with the note container while the game is Playing.
class GameplayScene : public testing::Test {
 protected:
  using GameState = core::GameState;

  // The state machine asks the scene's manager for the lives left, as the game does.
  class Lives : public core::StateEffects {
   public:
    int LivesLeft() override { return gameplay::GameplaySceneManager::Instance()->CurrentLifes(); }
  };

  // `beforeTheWorld` runs once the engine is up, before the world is made: to seed the player's
  // settings, say.
  explicit GameplayScene(const std::function<void()>& beforeTheWorld = {}) {
    if (beforeTheWorld) beforeTheWorld();
    meta::ShopManager::Initialize();
    core::StatesManager::UseEffects(std::make_unique<Lives>());
    Node& managers = Scenes::Root().AddChild("Managers");
    managers.Add<core::GameSystem>();
    states = &managers.Add<core::StatesManager>();
    gameplay::BuildScoresManager(managers);
    world.emplace(Spawn(gameplay::BuildGameplayWorld, Scenes::Current()));
    game.Launch();
  }

  gameplay::GameplaySceneManager& Manager() { return world->manager; }
  gameplay::GameplayCat& Cat(bool isLeft) { return isLeft ? world->left : world->right; }
  Vec2 Mouth(bool isLeft) { return Cat(isLeft).eating.mouth.WorldPosition(); }
  int Score() { return gameplay::ScoresManager::Instance()->Score(); }

  // After the lock that follows each change.
  void Go(GameState state) {
    game.Wait(core::StatesManager::kStateLockedSeconds + 0.05);
    ASSERT_TRUE(states->ChangeGameState(state)) << static_cast<int>(state);
  }
  void Play() {
    Go(GameState::Home);
    Go(GameState::ActionPhase);
    Go(GameState::Playing);
  }

  static core::NoteRef Note(int index, double milliseconds, double durationMs = 0) {
    auto note = std::make_shared<core::NoteData>();
    note->index = index;
    note->timeSinceMidiPlayed = milliseconds;
    note->durationMilliseconds = durationMs;
    note->isLong = durationMs > 0;
    return note;
  }

  // A short note of that cat's, `above` world units over its mouth and `aside` to the right.
  notes::ShortNote& ShortNoteOver(bool isLeft, float above, core::NoteRef note, float aside = 0) {
    notes::ShortNote& item = world->notes.shortNotePool.Get(Mouth(isLeft) + Vec2(aside, above));
    item.InitNote(std::move(note), isLeft ? core::CatIndex::Left : core::CatIndex::Right);
    return item;
  }

  // Screen pixels from the top left, over the middle of that half of the screen.
  static Vec2 OnHalf(bool isLeft) {
    const Vec2 screen = Device::Current().screenSize;
    return {screen.x * (isLeft ? 0.25f : 0.75f), screen.y * 0.8f};
  }

  TestEngine game;
  core::StatesManager* states = nullptr;
  std::optional<gameplay::GameplayWorld> world;
};

}  // namespace purrlo::test
