#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/records/note_data.h"
#include "core/states/states_manager.h"
#include "engine/scene/scenes.h"
#include "notes/items/eatable_collection.h"
#include "notes/items/eatable_move.h"
#include "notes/items/eatable_object.h"
#include "notes/items/long_note.h"
#include "notes/items/note_pools.h"
#include "notes/items/short_note.h"
#include "notes/items/vfx_floor.h"
#include "notes/note_engine.h"
#include "notes/song/song_player.h"
#include "notes/spawner/note_heights.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "support/packaged_songs.h"
#include "support/test_engine.h"

namespace purrlo::test {

// The note engine of the gameplay scene with the metronome loaded, and a hand in the place of
// the spawner: it takes notes from the pools and hangs them where the song clock wants them.
class FallingFood : public testing::Test {
 protected:
  static constexpr float kSyncBarY = -1;
  // The left cat's outer lane, and the right cat's.
  static constexpr const char* kLeftLane = "F8";
  static constexpr const char* kRightLane = "C8";
  static constexpr int kNormalVelocity = 80;
  static constexpr int kHeavyVelocity = 120;

  // A miss goes on to Continue: lives are always left.
  class Lives : public core::StateEffects {
   public:
    int LivesLeft() override { return 3; }
  };

  FallingFood() : FallingFood(EngineSetup()) {}
  explicit FallingFood(EngineSetup setup) : game(std::move(setup)) {
    core::StatesManager::UseEffects(std::make_unique<Lives>());
    Node& managers = Scenes::Root().AddChild("Managers");
    managers.Add<core::GameSystem>();
    states = &managers.Add<core::StatesManager>();
    world = &Scenes::Root().AddChild("World");
    engine = std::make_unique<notes::NoteEngine>(notes::BuildNoteEngine(*world, kSyncBarY));
    notes::VFXFloor::OnObjectHitFloor.Listen(
        listening, [this](notes::EatableObject& item) { atFloor.push_back(&item); });
    notes::EatableObject::OnNoteReleased.Listen(
        listening, [this](const core::NoteData& note) { released.push_back(note.index); });
    notes::EatableObject::OnScoreAdded.Listen(listening, [this](int points) { score += points; });
    game.Launch();
  }

  // Into play with the metronome, past the start delay.
  void Play() {
    engine->songPlayer.LoadSongForPlaying(
        PackagedSong("test_metronome"), [](bool) {}, false);
    game.Step();
    ASSERT_TRUE(states->ChangeToHome(false));
    game.Wait(0.55);
    states->StartPlaying({});
    ASSERT_EQ(states->GAMESTATE(), core::GameState::Playing);
    game.WaitUntil([this] { return !engine->songPlayer.IsDuringDelay(); }, 5);
    game.Wait(0.1);
  }

  void ChangeState(core::GameState state) {
    game.Wait(0.45);
    ASSERT_TRUE(states->ChangeGameState(state)) << static_cast<int>(state);
  }

  static core::NoteRef Note(int index, double milliseconds, const char* lane = kLeftLane,
                            int velocity = kNormalVelocity, double durationMs = 0) {
    auto note = std::make_shared<core::NoteData>();
    note->index = index;
    note->noteLabel = lane;
    note->velocity = velocity;
    note->timeSinceMidiPlayed = milliseconds;
    note->durationMilliseconds = durationMs;
    note->isLong = durationMs > 0;
    return note;
  }

  // Where the song clock puts the note now.
  float ExpectedY(const core::NoteData& note) const {
    return notes::GetNotePositionYAtSongTime(note, kSyncBarY, engine->songPlayer.GetSongTime(),
                                             engine->songPlayer.CurAudioPitch(),
                                             notes::GameplaySceneTesterSetting::Latency());
  }

  notes::ShortNote& TakeShort(const core::NoteRef& note, Vec2 at, bool isHeavy = false) {
    notes::ShortNotePool& pool = isHeavy ? engine->heavyNotePool : engine->shortNotePool;
    notes::ShortNote& item = pool.Get(at);
    item.InitNote(note, core::CatIndex::Left);
    return item;
  }

  // As the spawner does it: at the height that brings it to the bar on its time.
  notes::ShortNote& SpawnShort(const core::NoteRef& note) {
    return TakeShort(note, {-3.45f, ExpectedY(*note)});
  }

  notes::LongNote& TakeLong(const core::NoteRef& note, Vec2 at) {
    return engine->longNotePool.Get(at, note);
  }

  TestEngine game;
  core::StatesManager* states = nullptr;
  Node* world = nullptr;
  std::unique_ptr<notes::NoteEngine> engine;
  Scope listening;
  std::vector<notes::EatableObject*> atFloor;
  std::vector<int> released;
  int score = 0;
};

}  // namespace purrlo::test
