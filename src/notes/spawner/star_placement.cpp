/*
 * Picks the notes that carry a song's stars and works out where on the progress scale each star
 * belongs. SongLengthOf gives the length that the other two functions take as an argument;
 * FindStarIndex turns a share of it into a note index, and StarRelativePositionsOf turns indices
 * back into shares. The results differ from the shares asked for, since a star sits on a real note
 * and is measured at its end.
 */
#include "notes/spawner/star_placement.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/game_system.h"

namespace purrlo::notes {
namespace {

using core::GameSystem;
using core::LogLevel;

bool Contains(const std::vector<int>& indices, int index) {
  return std::find(indices.begin(), indices.end(), index) != indices.end();
}

// The last note of the kind asked for that starts at or before `milliseconds`.
std::optional<int> LastStartingBy(double milliseconds, bool isLong, const core::NoteList& notes,
                                  const std::vector<int>& ignored) {
  std::optional<int> found;
  for (int i = 0; i < static_cast<int>(notes.size()); ++i) {
    const core::NoteData& note = *notes[i];
    // Notes of the other kind are passed over before the time check, so they never end the search.
    if (note.isLong != isLong || Contains(ignored, i)) continue;
    // Stopping here relies on the notes being sorted by start time.
    if (note.timeSinceMidiPlayed > milliseconds) break;
    found = i;
  }
  return found;
}

}  // namespace

double SongLengthOf(const core::NoteList& notes) {
  if (notes.empty()) return 0;
  const core::NoteData& last = *notes.back();
  return last.timeSinceMidiPlayed + last.durationMilliseconds;
}

int FindStarIndex(float starPosition, const core::NoteList& notes, const std::vector<int>& ignored,
                  double songLengthMs) {
  if (starPosition <= 0 || starPosition >= 1) {
    GameSystem::Log(fmt::format("Invalid starPosition = {}", starPosition), LogLevel::Error);
    return -1;
  }
  // For a song of 10000 ms and a share of 0.5, the star time is 5000: a short note at 4800 wins
  // over a long one at 4900.
  const double starTime = songLengthMs * starPosition;
  std::string ignoredText;
  for (int index : ignored) ignoredText += fmt::format("{}, ", index);
  GameSystem::Log(fmt::format("Song length = {} ms, star time {} is {}, ignored = {}", songLengthMs,
                              starPosition, starTime, ignoredText),
                  LogLevel::Debug);
  if (auto shortNote = LastStartingBy(starTime, false, notes, ignored)) return *shortNote;
  if (auto longNote = LastStartingBy(starTime, true, notes, ignored)) return *longNote;
  GameSystem::Log(fmt::format("Return note star index 0. Check for possible error\n"
                              "starPosition = {}\nsong length = {} ms",
                              starPosition, songLengthMs),
                  LogLevel::Debug);
  return 0;
}

std::vector<float> StarRelativePositionsOf(const std::vector<int>& starIndices,
                                           const core::NoteList& notes, double songLengthMs) {
  std::vector<float> positions;
  for (int index : starIndices) {
    if (index < 0 || index >= static_cast<int>(notes.size())) {
      GameSystem::Log("Invalid index", LogLevel::Error);
      // Positions found so far are kept, so the result can be shorter than starIndices.
      break;
    }
    const core::NoteData& note = *notes[index];
    const double end = note.timeSinceMidiPlayed + note.durationMilliseconds;
    positions.push_back(songLengthMs > 0 ? static_cast<float>(end / songLengthMs) : 0);
  }
  return positions;
}

}  // namespace purrlo::notes
