#pragma once

#include <cstddef>
#include <string>

#include "catalogue/scores_manager.h"
#include "core/records/note_data.h"
#include "core/single_instance.h"
#include "core/states/game_state.h"
#include "engine/base/event.h"

namespace purrlo::gameplay {

// The score and the star count of the song being played: it announces every change of them, and
// when the song ends records them as the song's bests. The stored bests and the star total are
// the catalogue's, whose operations this class inherits, so that above the catalogue there is one
// ScoresManager to ask. A manager, made at start-up and kept across scene loads.
class ScoresManager : public core::SingleInstance<ScoresManager>, public catalogue::ScoresManager {
 public:
  static inline Event<int> OnPlayerScoreThisSongChanged;
  static inline Event<int> OnPlayerStarScoreThisSongChanged;

  int Score() const { return score; }
  int StarScore() const { return starScore; }

  // For an eaten note, a long note's step or a coin. Nothing or less is refused: false, and
  // nothing is announced.
  bool AddScoreCurrentSong(int add);
  // For an eaten star, the same way.
  bool AddStarScoreCurrentSong(int add);

  // The start of the last note reached in this play, in whole seconds of the chart; 0 when no
  // note can be found.
  int Get_Song_PlayTime_Midi();

  // The song analytics' values, under their names.
  std::string song_name() const;
  std::string song_unlock_type() const;
  int song_score() const { return score; }
  int song_playtime() const;
  int song_progress() const;
  int song_playtime_midi() { return Get_Song_PlayTime_Midi(); }

 private:
  void OnCreate() override { Register(); }
  void OnActivate() override;
  void OnStart() override { ResetSongCounters(); }
  void OnFrame() override;

  void OnGameStateChanged(core::GameState state);
  void ResetSongCounters();
  void RecordResults();
  void RefreshNotes();
  void TrackLastNote();
  core::NoteRef AskForLastNote();

  int score = 0;
  int starScore = 0;
  // The loaded chart as it was when the play began.
  core::NoteList notes;
  // The first note of `notes` that has not been reached yet.
  std::size_t nextNote = 0;
  core::NoteRef song_last_note;
};

// The manager's template.
void BuildScoresManager(Node& parent);

}  // namespace purrlo::gameplay
