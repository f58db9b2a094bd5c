/*
 * Joins the note engine and the catalogue to the gameplay scene and the state machine.
 * ConnectNotes installs one adapter for each of three interfaces and listens to two events of the
 * song player; from then on the calls come from the other side. The adapters keep no pointers to
 * managers but look them up at each call, and when one is absent they answer with zero, false, an
 * empty value or a failed load.
 */
#include "app/note_links.h"

#include <algorithm>

#include "core/states/states_manager.h"
#include "engine/base/per_run.h"
#include "gameplay/bonus/bonus_coin_pattern.h"
#include "gameplay/bonus/bonus_coin_reward_manager.h"
#include "gameplay/bonus/bonus_templates.h"
#include "gameplay/bonus/eatable_star.h"
#include "gameplay/bonus/star_manager.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "notes/chart/helper_note_format.h"
#include "notes/chart/midi_loader.h"
#include "notes/song/song_player.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::app {
namespace {

using notes::Purrlo_MidiLoader;

// A chart is playable when one of its notes would fall.
bool HasPlayableNote(const core::NoteList& notes) {
  const notes::HelperNoteFormat* format = notes::HelperNoteFormat::Instance();
  // Without the format helper no note can be judged, so a chart with at least one note passes.
  if (format == nullptr) return !notes.empty();
  return std::any_of(notes.begin(), notes.end(), [format](const core::NoteRef& note) {
    // A note counts only when both a type and a lane are found for it: one with a type but no lane
    // is passed over. The search stops at the first that counts, and an empty chart gives false.
    const core::NoteFormat found = format->GetNoteFormat(*note, core::NoteType::None);
    return found.noteType != core::NoteType::None && found.noteLane != core::LaneType::None;
  });
}

}  // namespace

// The loader finds the file by the song's own rules; `file` is where the catalogue found it.
bool GameSongDeck::LoadChart(const core::SongInfo& song, const std::filesystem::path& /*file*/,
                             bool announceIfLoaded) {
  Purrlo_MidiLoader::LoadSongMidi(song, announceIfLoaded);
  // Success is read from the loader's state afterwards. If it still held song A after a request
  // for song B, the ids would differ and A's notes would not be taken for B's.
  return Purrlo_MidiLoader::LoadedSongId() == song.id &&
         HasPlayableNote(Purrlo_MidiLoader::GetNoteData());
}

void GameSongDeck::LoadAudio(const core::SongInfo& song, const std::filesystem::path& /*file*/,
                             bool forceLoad, OnDone onDone) {
  notes::SongPlayer* player = notes::SongPlayer::Instance();
  if (player == nullptr) {
    // The caller waits on onDone, so a missing player must still be reported through it; here it
    // is called before LoadAudio returns.
    onDone(false);
    return;
  }
  player->LoadSongForPlaying(song, onDone, forceLoad);
}

double CatsEatingNotes::LongestEatingNoteMilliseconds() {
  const gameplay::GameplaySceneManager* manager = gameplay::GameplaySceneManager::Instance();
  if (manager == nullptr) return 0;
  // The longer of the two cats' notes decides: 300 ms on the left and 450 ms on the right give
  // 450.
  return std::max(manager->GetLeftCatEatingNoteDurationMS(),
                  manager->GetRightCatEatingNoteDurationMS());
}

std::vector<float> GameBonusItems::StarPositions() {
  const gameplay::StarManager* stars = gameplay::StarManager::Instance();
  return stars != nullptr ? stars->StarPositions() : std::vector<float>();
}

GameBonusItems::StarTemplate GameBonusItems::Star() {
  // The star manager is only tested for presence; the template does not hold on to it. Each call
  // builds a star under the given parent and sets its index before handing it over.
  if (gameplay::StarManager::Instance() == nullptr) return {};
  return [](Node& parent, int starIndex) -> notes::EatableObject& {
    gameplay::EatableStar& star = gameplay::BuildEatableStar(parent);
    star.SetStarIndex(starIndex);
    return star;
  };
}

bool GameBonusItems::BonusCoinActive() {
  const gameplay::BonusCoinRewardManager* coins = gameplay::BonusCoinRewardManager::Instance();
  return coins != nullptr && coins->BonusCoinActive();
}

GameBonusItems::PatternTemplate GameBonusItems::GetPatternTemplate() {
  const gameplay::BonusCoinRewardManager* coins = gameplay::BonusCoinRewardManager::Instance();
  if (coins == nullptr) return {};
  gameplay::BonusCoinRewardManager::PatternTemplate pattern = coins->GetPatternTemplate();
  // An empty pattern is caught before it is wrapped. The lambda below would count as a filled
  // template even around an empty pattern, and the failure would come only when it was called.
  if (!pattern) return {};
  return [pattern](Node& parent) -> notes::CoinPatternFace& { return pattern(parent); };
}

void ConnectNotes() {
  notes::EatingNotes::Use(std::make_unique<CatsEatingNotes>());
  notes::BonusItems::Use(std::make_unique<GameBonusItems>());
  catalogue::SongDeck::Use(std::make_unique<GameSongDeck>());
  // The states manager is looked up when the song ends, so it need not exist yet when the listener
  // is connected.
  notes::SongPlayer::OnSongEnd.Listen(ThisRun(), [] {
    if (core::StatesManager* states = core::StatesManager::Instance()) states->SongEnded();
  });
  notes::SongPlayer::OnSongCheckPoint.Listen(ThisRun(),
                                             services::AnalyticsManager::OnSongCheckPoint);
}

}  // namespace purrlo::app
