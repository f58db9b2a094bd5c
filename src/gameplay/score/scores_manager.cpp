/*
 * State changes drive this code. Home and Restart zero the two counters and fetch the notes again,
 * each frame in Playing moves a cursor through those notes, and Complete or Failed passes the
 * totals to the inherited record calls. The add methods run in between and raise an event with the
 * new total, not the amount added. The time of the last note reached comes from the cursor, or
 * from the end of the chart when the cursor has found nothing.
 */
#include "gameplay/score/scores_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "notes/chart/midi_loader.h"
#include "notes/song/song_player.h"

namespace purrlo::gameplay {
namespace {

using core::GameState;
using core::GameSystem;
using core::LogLevel;

constexpr double kMillisecondsPerSecond = 1000;

core::StatesManager* States() {
  return core::StatesManager::Instance();
}

// Without a states manager this reads as Loading, so no notes are tracked and the fallback for the
// last note is refused.
GameState CurrentState() {
  core::StatesManager* states = States();
  return states != nullptr ? states->GAMESTATE() : GameState::Loading;
}

// Notes carry milliseconds while the player's song time is compared in seconds: 12500 becomes
// 12.5.
double StartSeconds(const core::NoteData& note) {
  return note.timeSinceMidiPlayed / kMillisecondsPerSecond;
}

}  // namespace

bool ScoresManager::AddScoreCurrentSong(int add) {
  if (add <= 0) return false;
  score += add;
  OnPlayerScoreThisSongChanged.Raise(score);
  return true;
}

bool ScoresManager::AddStarScoreCurrentSong(int add) {
  if (add <= 0) return false;
  starScore += add;
  OnPlayerStarScoreThisSongChanged.Raise(starScore);
  return true;
}

// A note found by the fallback is kept, so later calls skip the search until the notes are
// refreshed. A start of 83750 ms gives 83.
int ScoresManager::Get_Song_PlayTime_Midi() {
  if (!song_last_note) song_last_note = AskForLastNote();
  if (!song_last_note) return 0;
  return static_cast<int>(std::floor(song_last_note->timeSinceMidiPlayed / kMillisecondsPerSecond));
}

std::string ScoresManager::song_name() const {
  const catalogue::SongRef song = catalogue::SongManager::GetCurrentSong();
  return song ? song->name : std::string();
}

std::string ScoresManager::song_unlock_type() const {
  const catalogue::SongRef song = catalogue::SongManager::GetCurrentSong();
  return song ? song->unlockType : std::string();
}

int ScoresManager::song_playtime() const {
  const notes::SongPlayer* player = notes::SongPlayer::Instance();
  return player != nullptr ? static_cast<int>(std::floor(player->GetPlayedTime())) : 0;
}

int ScoresManager::song_progress() const {
  return static_cast<int>(std::floor(notes::SongPlayer::GetSongProgress()));
}

// A scene load resets only the counters; the notes and the cursor wait for Home or Restart.
void ScoresManager::OnActivate() {
  Follow(Scenes::OnLoaded, [this](const std::string&) { ResetSongCounters(); });
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
}

void ScoresManager::OnFrame() {
  if (CurrentState() == GameState::Playing) TrackLastNote();
}

void ScoresManager::OnGameStateChanged(GameState state) {
  switch (state) {
    case GameState::Home:
    case GameState::Restart:
      ResetSongCounters();
      RefreshNotes();
      break;
    case GameState::Complete:
    case GameState::Failed:
      RecordResults();
      break;
    default:
      break;
  }
}

// Both are announced even when they were 0 already, so that every display starts the play afresh.
void ScoresManager::ResetSongCounters() {
  starScore = 0;
  OnPlayerStarScoreThisSongChanged.Raise(starScore);
  score = 0;
  OnPlayerScoreThisSongChanged.Raise(score);
}

// A failed song counts as a completed one: its score and the stars eaten before the failure.
void ScoresManager::RecordResults() {
  const catalogue::SongRef song = catalogue::SongManager::GetCurrentSong();
  if (!song) return;
  RecordHighScore(*song, score);
  RecordStarHighScore(*song, starScore);
}

// These three change together: `nextNote` indexes `notes`, so an old index would skip notes of the
// new chart, and an old last note would hide the fallback.
void ScoresManager::RefreshNotes() {
  notes = notes::Purrlo_MidiLoader::GetNoteData();
  nextNote = 0;
  song_last_note = nullptr;
}

// The chart comes in the order of the notes' starts, so the walk goes on from where it stopped in
// the frame before and costs nothing for the notes behind. A rewind does not take it back: the last
// note reached stays the furthest one.
void ScoresManager::TrackLastNote() {
  const notes::SongPlayer* player = notes::SongPlayer::Instance();
  if (player == nullptr) return;
  // The comparison is strict. With starts at 1, 2 and 3.5 seconds and a song time of 2, the walk
  // stops at the second note and the first is the last one reached.
  const double songTime = player->GetSongTime();
  while (nextNote < notes.size() && StartSeconds(*notes[nextNote]) < songTime) ++nextNote;
  if (nextNote > 0) song_last_note = notes[nextNote - 1];
}

// Only a completed song may be assumed to have reached the chart's final note. In any other state
// the null result makes the caller return 0.
core::NoteRef ScoresManager::AskForLastNote() {
  const GameState state = CurrentState();
  if (state != GameState::Complete) {
    GameSystem::Log(fmt::format("{} Missing case for last note. Current state = {}",
                                GetNode().Name(), NameOf(state)),
                    LogLevel::Error);
    return nullptr;
  }
  if (notes.empty()) {
    GameSystem::Log(GetNode().Name() + " didn't read notes from Midi Loader.", LogLevel::Error);
    return nullptr;
  }
  return notes.back();
}

void BuildScoresManager(Node& parent) {
  parent.AddChild("ScoresManager").Add<ScoresManager>();
}

}  // namespace purrlo::gameplay
