#pragma once

#include <string_view>

#include "core/records/song_info.h"
#include "engine/base/event.h"

namespace purrlo::catalogue {

// The stored results of the songs: each song's best score and best stars, and the star total that
// opens the floors of the tower. A static store. The gameplay's ScoresManager, which counts the
// score of the song being played, extends it and records that here when the song ends.
class ScoresManager {
 public:
  static constexpr std::string_view SONG_HIGHSCORE = "song_highscore_";
  static constexpr int DEF_HIGHSCORE = -1;
  static constexpr std::string_view SONG_HIGHSTARSCORE = "song_highSTARscore_";
  static constexpr int DEF_STAR = 0;
  static constexpr std::string_view TOTAL_STAR = "total_star";
  static constexpr int TOTAL_STAR_DEFAULT = -1;

  // (old total, new total), also when they are equal.
  static inline Event<int, int> OnTotalStarUpdated;

  // Adds, or with a negative count takes away, never below 0. Stored without saving the store.
  static void AddTotalStar(int count);
  static int GetTotalStar();
  // -1 for a song that was never finished.
  static int GetHighScore(std::string_view songId);
  static int GetStarHighScore(std::string_view songId);

  // The result of a completed or failed song. A tutorial song also counts for every main-list song
  // whose id is inside its own; its stars count for those songs alone.
  static void RecordHighScore(const core::SongInfo& song, int score);
  static void RecordStarHighScore(const core::SongInfo& song, int starScore);

 private:
  static void RecordHighScore(std::string_view songId, int score);
  static void RecordStarHighScore(std::string_view songId, int starScore);
};

}  // namespace purrlo::catalogue
