/*
 * Keeps event counts as integers in the preferences; raising one reads it, adds one and writes it
 * back under the key that BuildKey makes.
 */
#include "services/analytics/track_counter.h"

#include "engine/storage/preferences.h"

namespace purrlo::services {
namespace {

constexpr int kCountsAfterClearing = 2;

}  // namespace

void TrackCounter::OnDataCleared() {
  for (int time = 0; time < kCountsAfterClearing; ++time) {
    // Raises rather than sets, so counts that start at 0 end at 2, and counts left over would add
    // to that. No event is sent.
    OnCounter(SongEvent::song_fail);
    OnCounter(SongEvent::song_result);
  }
}

int TrackCounter::Raise(const std::string& key) {
  const int count = Read(key) + 1;
  Write(key, count);
  return count;
}

int TrackCounter::Read(const std::string& key) {
  return Preferences::GetInt(key);
}

void TrackCounter::Write(const std::string& key, int number) {
  Preferences::SetInt(key, number);
}

}  // namespace purrlo::services
