#include "driver/play_stats.h"

#include <cmath>

#include "core/states/states_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/simulated_output.h"
#include "engine/scene/scenes.h"
#include "notes/items/eatable_move.h"
#include "notes/items/eatable_object.h"
#include "notes/items/vfx_floor.h"
#include "notes/song/song_player.h"
#include "notes/spawner/last_note_hit_signifier.h"
#include "notes/spawner/note_heights.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::driver {
namespace {

using notes::GameplaySceneTesterSetting;
using notes::SongPlayer;

// The second of the song that is leaving the simulated speaker now.
double TrueSongSeconds(const SongPlayer& player) {
  return player.Source().PositionAt(Audio::Simulated().FrameHeard());
}

// While the song sounds and its food falls by its clock.
bool IsKeepingTime(const SongPlayer& player) {
  const core::StatesManager* states = core::StatesManager::Instance();
  return states != nullptr && states->GAMESTATE() == core::GameState::Playing &&
         !player.IsDuringDelay() && !player.IsDuringRewind() &&
         !player.IsDuringEndlessModeBreak() && player.Source().IsPlaying();
}

// As the song's progress tells them: a record with neither a time nor a length is no chart note.
bool IsChartNote(const core::NoteData& note) {
  return std::abs(note.timeSinceMidiPlayed) > 1e-3 || std::abs(note.durationMilliseconds) > 1e-3;
}

}  // namespace

PlayStats::PlayStats() {
  notes::VFXFloor::OnObjectHitFloor.Listen(listening_,
                                           [this](notes::EatableObject&) { ++taken_.missed; });
  notes::EatableObject::OnSyncTested.Listen(listening_,
                                            [this](double milliseconds) { OnBite(milliseconds); });
}

void PlayStats::OnBite(double noteMilliseconds) {
  ++taken_.eaten;
  const SongPlayer* player = SongPlayer::Instance();
  if (player == nullptr || !IsKeepingTime(*player)) return;
  const double audioMs = noteMilliseconds - 1000 * TrueSongSeconds(*player);
  taken_.biteMs.push_back(std::abs(audioMs) / player->CurAudioPitch());
}

void PlayStats::Measure() {
  const SongPlayer* player = SongPlayer::Instance();
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  if (player == nullptr || tunables == nullptr || !IsKeepingTime(*player)) return;
  const float speed = tunables->NotesMoveSpeed();
  if (speed <= 0) return;
  const auto trueSeconds = static_cast<float>(TrueSongSeconds(*player));
  for (const notes::EatableObject* item :
       Scenes::Root().GetAllActiveBelow<notes::EatableObject>()) {
    if (!item->IsActive() || !item->IsActiveNote() || item->NoteData() == nullptr) continue;
    if (item->Move() != nullptr && item->Move()->IsMovingFast()) continue;
    // The end-of-song marker and the bars of a coin pattern carry records of their own.
    if (item->GetNode().Get<notes::LastNoteHitSignifier>() != nullptr) continue;
    if (!IsChartNote(*item->NoteData())) continue;
    const float expected = notes::GetNotePositionYAtSongTime(
        *item->NoteData(), tunables->GetSyncPositionY(), trueSeconds, player->CurAudioPitch(),
        GameplaySceneTesterSetting::Latency());
    const float off = std::abs(item->GetNode().WorldPosition().y - expected);
    taken_.driftMs.push_back(1000.0 * off / speed);
  }
}

PlayStats::Taken PlayStats::Take() {
  return std::exchange(taken_, {});
}

}  // namespace purrlo::driver
