/*
 * Records scores and stars and checks that a stored best never drops and that the star total gains
 * just the improvement. Changes of the total are gathered as pairs of the values before and after.
 * A tutorial hands its result on to the loaded songs whose ids are part of its own id.
 */
#include "catalogue/scores_manager.h"

#include <gmock/gmock.h>

#include "catalogue/catalogue_fixture.h"
#include "engine/storage/preferences.h"

namespace purrlo::test {
namespace {

using catalogue::ScoresManager;
using testing::ElementsAre;
using testing::Pair;

class ScoresStore : public CatalogueTest {
 protected:
  ScoresStore() {
    ScoresManager::OnTotalStarUpdated.Listen(
        ThisRun(), [this](int before, int after) { totals.emplace_back(before, after); });
  }

  std::vector<std::pair<int, int>> totals;
};

TEST_F(ScoresStore, BestsOnlyGrowAndTheTotalGainsTheImprovement) {
  core::SongInfo song = Song("s", 0);
  // -1 marks a song without a score, which lets a first score of 0 count as a best.
  EXPECT_EQ(ScoresManager::GetHighScore("s"), -1);
  EXPECT_EQ(ScoresManager::GetTotalStar(), 0);
  ScoresManager::RecordHighScore(song, 0);
  EXPECT_EQ(ScoresManager::GetHighScore("s"), 0);
  ScoresManager::RecordHighScore(song, -5);
  EXPECT_EQ(ScoresManager::GetHighScore("s"), 0);

  ScoresManager::RecordStarHighScore(song, 2);
  ScoresManager::RecordStarHighScore(song, 3);
  ScoresManager::RecordStarHighScore(song, 1);
  EXPECT_EQ(ScoresManager::GetStarHighScore("s"), 3);
  // The first 2 stars lift the total from 0 to 2, the 3 stars add only the missing one, and the 1
  // star adds nothing and raises no event.
  EXPECT_THAT(totals, ElementsAre(Pair(0, 2), Pair(2, 3)));

  // The total is held between 0 and the largest int: 3 - 50 ends at 0, and adding 5 at the top
  // does not overflow.
  ScoresManager::AddTotalStar(-50);
  EXPECT_EQ(ScoresManager::GetTotalStar(), 0);
  ScoresManager::AddTotalStar(2147483647);
  ScoresManager::AddTotalStar(5);
  EXPECT_EQ(ScoresManager::GetTotalStar(), 2147483647);
}

TEST_F(ScoresStore, ATutorialCountsForTheSongsWhoseIdsItHolds) {
  Load({Song("milk", 0), Song("cookies", 1), Song("waltz", 2)});
  core::SongInfo both = Song("milk_cookies_tutorial", 0);
  both.tutorial = true;
  ScoresManager::RecordStarHighScore(*SongManager::GetSongById("milk"), 1);
  ScoresManager::RecordHighScore(both, 40);
  ScoresManager::RecordStarHighScore(both, 3);
  EXPECT_EQ(ScoresManager::GetHighScore("milk_cookies_tutorial"), 40);
  EXPECT_EQ(ScoresManager::GetHighScore("milk"), 40);
  EXPECT_EQ(ScoresManager::GetHighScore("cookies"), 40);
  EXPECT_EQ(ScoresManager::GetHighScore("waltz"), -1);
  // The tutorial keeps a score of its own but no stars, as they are counted through its songs.
  EXPECT_EQ(ScoresManager::GetStarHighScore("milk_cookies_tutorial"), 0);
  EXPECT_EQ(ScoresManager::GetStarHighScore("cookies"), 3);
  // "milk" had 1 star and gains 2, and "cookies" gains 3.
  EXPECT_EQ(ScoresManager::GetTotalStar(), 1 + 2 + 3);

  core::SongInfo none = Song("lonely_tutorial", 0);
  none.tutorial = true;
  ScoresManager::RecordStarHighScore(none, 3);
  // No loaded song has its id in "lonely_tutorial", so the total stays at 6.
  EXPECT_EQ(ScoresManager::GetTotalStar(), 6);
}

}  // namespace
}  // namespace purrlo::test
