#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/records/song_info.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "driver/chart_writer.h"
#include "engine/draw/sprite_view.h"
#include "engine/physics/triggers.h"
#include "engine/scene/scenes.h"
#include "notes/chart/midi_loader.h"
#include "notes/items/eatable_collection.h"
#include "notes/items/eatable_move.h"
#include "notes/items/eatable_object.h"
#include "notes/items/long_note.h"
#include "notes/items/vfx_floor.h"
#include "notes/note_engine.h"
#include "notes/song/song_player.h"
#include "notes/spawner/bonus_items.h"
#include "notes/spawner/eatable_generator2.h"
#include "notes/spawner/last_note_hit_signifier.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "services/remote/remote_config.h"
#include "support/packaged_songs.h"
#include "support/test_engine.h"

namespace purrlo::test {

// The note engine of the gameplay scene playing a chart over a packaged song's sound, with a mouth
// across the whole sync bar that eats whatever reaches it, and, when asked for, the miss rule.
class SpawnerPlay {
 public:
  static constexpr float kSyncBarY = -1;
  // Keys of the lanes, from the left cat's outer lane to the right cat's.
  static constexpr int kLaneOne = 101;
  static constexpr int kLaneTwo = 99;
  static constexpr int kLaneThree = 98;
  static constexpr int kLaneFour = 96;
  static constexpr int kMiniSignal = 93;
  static constexpr int kSpecialSignal = 102;
  static constexpr int kHeavy = 120;
  // With the chart writer's 100 ticks a quarter, a tick is 5 ms.
  static constexpr int kTicksPerSecond = 200;

  // When a mouth met an item, and when it should have.
  struct Arrival {
    core::NoteRef note;
    double at;
    double due;
  };

  // A miss goes on to Continue while lives are left, and play shows the notes again.
  class Effects : public core::StateEffects {
   public:
    int LivesLeft() override { return 3; }
    void AfterPlaying() override {
      if (auto* notes = notes::EatableCollection::Instance()) notes->EnableNotes();
    }
  };

  // `bonus` gives the stars and the coins.
  explicit SpawnerPlay(int framesPerSecond = 60, double driftPercent = 0,
                       std::unique_ptr<notes::BonusItems> bonus = nullptr)
      : game(EngineSetup{.audio = {.driftPercent = driftPercent}}, framesPerSecond) {
    core::StatesManager::UseEffects(std::make_unique<Effects>());
    notes::BonusItems::Use(std::move(bonus));
    services::RemoteConfig::AddDefaults();
    Node& managers = Scenes::Root().AddChild("Managers");
    managers.Add<core::GameSystem>();
    states = &managers.Add<core::StatesManager>();
    managers.Add<notes::Purrlo_MidiLoader>();
    engine = std::make_unique<notes::NoteEngine>(
        notes::BuildNoteEngine(Scenes::Root().AddChild("World"), kSyncBarY));
    BuildMouth();
    notes::VFXFloor::OnObjectHitFloor.Listen(listening, [this](notes::EatableObject& item) {
      item.OnCollidingWithFLoor();
      if (isMissing && states->GAMESTATE() == core::GameState::Playing) states->ChangeToMissed();
    });
    notes::SongPlayer::OnSongEnd.Listen(listening, [this] { ++songEnds; });
    game.Launch();
  }

  notes::EatableGenerator2& Spawner() const { return engine->spawner; }
  notes::SongPlayer& Player() const { return engine->songPlayer; }
  Node& Container() const { return engine->collection.GetNode(); }

  void Load(const driver::ChartWriter& chart) {
    core::SongInfo song;
    song.id = "chart";
    song.isLocal = true;
    song.fileData = game.Data().Write("chart.mid", chart.Bytes()).string();
    notes::Purrlo_MidiLoader::LoadSongMidi(song, true);
    LoadSound();
  }

  void LoadPackaged(const std::string& id) {
    core::SongInfo song;
    song.id = id;
    song.offlineData = true;
    song.fileData = fmt::format("{}.mid", id);
    notes::Purrlo_MidiLoader::LoadSongMidi(song, true);
    LoadSound(id);
  }

  // Into play; the sound starts after the start delay of a second.
  void Play() {
    ASSERT_TRUE(states->ChangeToHome(false));
    game.Wait(0.55);
    states->StartPlaying({});
    ASSERT_EQ(states->GAMESTATE(), core::GameState::Playing);
  }

  // Back into play after a miss, a pause or a revive, once the rewind has settled.
  void BackToPlay() {
    game.WaitUntil([this] { return !Player().IsDuringRewind(); }, 10);
    states->StartPlaying({});
    ASSERT_EQ(states->GAMESTATE(), core::GameState::Playing);
  }

  // Frames until `isReached`, watching when each note reaches the sync bar.
  bool PlayUntil(const std::function<bool()>& isReached, double seconds) {
    return game.WaitUntil(
        [&] {
          Watch();
          return isReached();
        },
        seconds);
  }

  void PlayFor(double seconds) {
    PlayUntil([] { return false; }, seconds);
  }

  // When the clock should stand at the item's arrival: the sound's place in the clip, which at the
  // pitch of an endless loop runs faster than real time. The latency is real time.
  double DueAt(const core::NoteData& note) const {
    return note.timeSinceMidiPlayed / 1000 +
           notes::GameplaySceneTesterSetting::Latency() * Player().CurAudioPitch();
  }

  std::vector<const core::NoteData*> Eaten() const {
    std::vector<const core::NoteData*> eaten;
    for (const Arrival& bite : bites) eaten.push_back(bite.note.get());
    return eaten;
  }

  // How many items in the container show each record.
  std::map<const core::NoteData*, int> ShownRecords() const {
    std::map<const core::NoteData*, int> shown;
    for (Node* child : Container().Children()) {
      const auto* item = child->Get<notes::EatableObject>();
      if (item != nullptr && !child->IsDestroyed() && item->NoteData() != nullptr) {
        ++shown[item->NoteData().get()];
      }
    }
    return shown;
  }

  TestEngine game;
  core::StatesManager* states = nullptr;
  std::unique_ptr<notes::NoteEngine> engine;
  Scope listening;
  // Whether a note at the floor costs a life.
  bool isMissing = false;
  bool isEating = true;
  std::vector<Arrival> bites;
  // The worst distance from the clock of an item in play, in milliseconds of travel.
  double worstMs = 0;
  int samplesTaken = 0;
  // The highest that a note appeared while no delay or break was left to run.
  float highestAppearance = 0;
  int songEnds = 0;

 private:
  void LoadSound(const std::string& id = "test_metronome") {
    bool loaded = false;
    Player().LoadSongForPlaying(
        PackagedSong(id), [&loaded](bool isLoaded) { loaded = isLoaded; }, false);
    game.Step();
    ASSERT_TRUE(loaded);
  }

  void BuildMouth() {
    Node& mouth = Scenes::Root().AddChild("Mouth");
    mouth.SetPosition({0, kSyncBarY});
    auto& sprite = mouth.Add<SpriteView>();
    auto& trigger = mouth.Add<BoxTrigger>(Vec2(10, 0.01f));
    trigger.OnEnter.Listen(listening, [this, &sprite](Node& other) {
      auto* item = other.Get<notes::EatableObject>();
      if (!isEating || item == nullptr || states->GAMESTATE() != core::GameState::Playing) return;
      if (Player().IsDuringRewind()) return;
      bites.push_back({item->NoteData(), Player().GetSongTime(), DueAt(*item->NoteData())});
      item->OnCollidingWithCat(sprite);
      auto* marker = other.Get<notes::LastNoteHitSignifier>();
      if (marker != nullptr && !item->IsLong()) marker->SignifyHit();
    });
    trigger.OnStay.Listen(listening, [this](Node& other) {
      auto* item = other.Get<notes::EatableObject>();
      if (isEating && item != nullptr) item->OnStayCollidingWithCat();
    });
    trigger.OnExit.Listen(listening, [&sprite](Node& other) {
      auto* item = other.Get<notes::EatableObject>();
      if (item != nullptr) item->OnExitCollidingWithCat(sprite);
    });
  }

  // How far each item that falls with the container stands from where the clock puts it, in real
  // seconds of travel: at the bar when the sound reaches its time, higher by the start delay or the
  // break still to run. The
  // sound starts within a frame, whose first tenths of a second the container eases out; those are
  // not counted.
  void Watch() {
    if (states->GAMESTATE() != core::GameState::Playing) return;
    const double now = Player().GetSongTime();
    if (now == lastSongTime) {
      isClockStanding = true;
    } else if (isClockStanding) {
      isClockStanding = false;
      settledAt = now + kSettleSeconds;
    }
    lastSongTime = now;
    const double delay = Player().DelayTimeLeft();
    WatchAppearances(delay);
    if (isClockStanding ? delay == 0 : now < settledAt) return;
    const float speed = engine->tunables.NotesMoveSpeed();
    std::vector<notes::EatableObject*> items = Spawner().ActiveNotes();
    if (Spawner().EndSongBar() != nullptr) items.push_back(Spawner().EndSongBar());
    for (notes::EatableObject* item : items) {
      const notes::EatableMove* move = item->Move();
      if (!item->IsActiveNote() || move == nullptr) continue;
      if (move->IsMovingFast() || move->IsRewinding()) continue;
      const double ahead = (item->GetNode().WorldPosition().y - kSyncBarY) / speed;
      const double due = (DueAt(*item->NoteData()) - now) / Player().CurAudioPitch() + delay;
      worstMs = std::max(worstMs, std::abs(ahead - due) * 1000);
      ++samplesTaken;
    }
  }

  // Where the notes appear while the clock runs: the layout for a start delay or an endless break
  // is higher by the time still to run.
  void WatchAppearances(double delay) {
    std::set<std::pair<const void*, const void*>> present;
    for (notes::EatableObject* item : Spawner().ActiveNotes()) {
      const std::pair<const void*, const void*> life{item, item->NoteData().get()};
      present.insert(life);
      if (delay > 0 || appeared.contains(life)) continue;
      highestAppearance = std::max(highestAppearance, item->GetNode().WorldPosition().y);
    }
    appeared = std::move(present);
  }

  static constexpr double kSettleSeconds = 0.2;
  std::set<std::pair<const void*, const void*>> appeared;
  double lastSongTime = -1;
  bool isClockStanding = true;
  double settledAt = 0;
};

}  // namespace purrlo::test
