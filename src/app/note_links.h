#pragma once

#include "catalogue/song_deck.h"
#include "notes/song/eating_notes.h"
#include "notes/spawner/bonus_items.h"

namespace purrlo::app {

// The catalogue loads a song's chart into the chart loader and its sound into the gameplay
// scene's song player.
class GameSongDeck : public catalogue::SongDeck {
 public:
  bool LoadChart(const core::SongInfo& song, const std::filesystem::path& file,
                 bool announceIfLoaded) override;
  void LoadAudio(const core::SongInfo& song, const std::filesystem::path& file, bool forceLoad,
                 OnDone onDone) override;
};

// The long notes that the gameplay scene's cats are eating, for the song player's rewind.
class CatsEatingNotes : public notes::EatingNotes {
 public:
  double LongestEatingNoteMilliseconds() override;
};

// The stars and the bonus coins of the gameplay scene, for the spawner to place.
class GameBonusItems : public notes::BonusItems {
 public:
  std::vector<float> StarPositions() override;
  StarTemplate Star() override;
  bool BonusCoinActive() override;
  PatternTemplate GetPatternTemplate() override;
};

// What the note engine tells the rest of the game: the song's end, its checkpoints, and the
// rewind's need for the long notes being eaten.
void ConnectNotes();

}  // namespace purrlo::app
