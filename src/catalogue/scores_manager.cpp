/*
 * Keeps each song's best score and best stars in Preferences, under keys made of a prefix and the
 * song's id, and overwrites them only with something better. The public record calls take the
 * whole song, work out which ids it counts for and pass each to the private overload. A better
 * star result also pays its gain into the star total, which raises an event.
 */
#include "catalogue/scores_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "engine/storage/preferences.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::catalogue {
namespace {

using core::GameSystem;
using core::LogLevel;

std::string KeyOf(std::string_view prefix, std::string_view songId) {
  std::string key(prefix);
  key += songId;
  return key;
}

// The main-list songs that a tutorial song counts for: those whose id is inside its own.
SongList SongsWithin(const core::SongInfo& tutorial) {
  SongList songs;
  for (const SongRef& song : SongManager::GetListSongs()) {
    // An empty id is found inside every string, so without this check a song lacking an id would
    // be credited by each tutorial.
    if (!song->id.empty() && tutorial.id.find(song->id) != std::string::npos) {
      songs.push_back(song);
    }
  }
  return songs;
}

}  // namespace

void ScoresManager::AddTotalStar(int count) {
  const int oldTotal = GetTotalStar();
  // Summed in 64 bits, as the int sum could overflow before the clamp. With 3 stored, a count of
  // -5 gives -2, stored as 0.
  const std::int64_t sum = std::int64_t{oldTotal} + count;
  const int newTotal =
      static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
  Preferences::SetInt(TOTAL_STAR, newTotal);
  OnTotalStarUpdated.Raise(oldTotal, newTotal);
}

int ScoresManager::GetTotalStar() {
  // An unset total reads as -1 and is returned as 0, so a first gain of 3 goes from 0 to 3.
  return std::max(Preferences::GetInt(TOTAL_STAR, TOTAL_STAR_DEFAULT), 0);
}

int ScoresManager::GetHighScore(std::string_view songId) {
  return Preferences::GetInt(KeyOf(SONG_HIGHSCORE, songId), DEF_HIGHSCORE);
}

int ScoresManager::GetStarHighScore(std::string_view songId) {
  return Preferences::GetInt(KeyOf(SONG_HIGHSTARSCORE, songId), DEF_STAR);
}

void ScoresManager::RecordHighScore(const core::SongInfo& song, int score) {
  RecordHighScore(song.id, score);
  if (!song.tutorial) return;
  for (const SongRef& credited : SongsWithin(song)) RecordHighScore(credited->id, score);
}

void ScoresManager::RecordStarHighScore(const core::SongInfo& song, int starScore) {
  if (!song.tutorial) {
    RecordStarHighScore(song.id, starScore);
    return;
  }
  for (const SongRef& credited : SongsWithin(song)) RecordStarHighScore(credited->id, starScore);
}

void ScoresManager::RecordHighScore(std::string_view songId, int score) {
  // The default of -1 lets a first score of 0 be stored.
  if (score < 0 || GetHighScore(songId) >= score) return;
  GameSystem::Log(fmt::format("RecordHighScore:{}={}", songId, score), LogLevel::Error);
  Preferences::SetInt(KeyOf(SONG_HIGHSCORE, songId), score);
  Preferences::Save();
}

void ScoresManager::RecordStarHighScore(std::string_view songId, int starScore) {
  const int best = GetStarHighScore(songId);
  if (starScore < 0 || best >= starScore) return;
  // Only the gain is paid out: with a best of 2, a result of 3 adds 1 star, and repeating 3 adds
  // none. AddTotalStar does not save, so the Save below covers both the total and the new best.
  const int excess = starScore - best;
  AddTotalStar(excess);
  Preferences::SetInt(KeyOf(SONG_HIGHSTARSCORE, songId), starScore);
  Preferences::Save();
  services::AnalyticsManager::LogStarEarn(excess);
}

}  // namespace purrlo::catalogue
