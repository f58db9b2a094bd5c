#include "notes/spawner/star_placement.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace purrlo::test {
namespace {

using notes::FindStarIndex;
using testing::ElementsAre;
using testing::FloatEq;

struct Note {
  double at;
  double duration = 50;
  bool isLong = false;
};

core::NoteList Notes(const std::vector<Note>& notes) {
  core::NoteList list;
  for (const Note& note : notes) {
    auto record = std::make_shared<core::NoteData>();
    record->index = static_cast<int>(list.size());
    record->timeSinceMidiPlayed = note.at;
    record->durationMilliseconds = note.duration;
    record->isLong = note.isLong;
    list.push_back(record);
  }
  return list;
}

// The stars of a song, chosen one after another as the spawner chooses them.
std::vector<int> Stars(const core::NoteList& notes, const std::vector<float>& shares) {
  std::vector<int> chosen;
  for (float share : shares) {
    chosen.push_back(FindStarIndex(share, notes, chosen, notes::SongLengthOf(notes)));
  }
  return chosen;
}

TEST(StarPlacement, EachStarTakesTheLastShortNoteThatStartsByItsShareOfTheSong) {
  // 1000 ms long: stars at 200, 500 and 900 ms.
  const core::NoteList notes =
      Notes({{0}, {150}, {200, 300, true}, {450}, {500}, {880}, {950, 50}});
  EXPECT_EQ(notes::SongLengthOf(notes), 1000);
  EXPECT_THAT(Stars(notes, {0.2f, 0.5f, 0.9f}), ElementsAre(1, 4, 5));
}

TEST(StarPlacement, WithoutShortNotesStarsFallBackToLongOnesAndNoNoteIsChosenTwice) {
  const core::NoteList allLong =
      Notes({{0, 400, true}, {400, 400, true}, {800, 400, true}, {1200, 800, true}});
  EXPECT_THAT(Stars(allLong, {0.2f, 0.5f, 0.9f}), ElementsAre(1, 2, 3));
  // Two shares within the same gap: the second takes the note before.
  const core::NoteList sparse = Notes({{0}, {100}, {900, 100}});
  EXPECT_THAT(Stars(sparse, {0.3f, 0.4f}), ElementsAre(1, 0));
  // Nothing starts by the share: the first note.
  EXPECT_THAT(Stars(Notes({{500}, {900, 100}}), {0.2f}), ElementsAre(0));
}

TEST(StarPlacement, AShareOutsideTheSongChoosesNoNoteAndEndsTheListOfPositions) {
  const core::NoteList notes = Notes({{0}, {450}, {950}});
  const std::vector<int> chosen = Stars(notes, {0.5f, 1.0f, 0.0f});
  EXPECT_THAT(chosen, ElementsAre(1, -1, -1));
  EXPECT_THAT(notes::StarRelativePositionsOf(chosen, notes, notes::SongLengthOf(notes)),
              ElementsAre(FloatEq(0.5f)));
}

}  // namespace
}  // namespace purrlo::test
