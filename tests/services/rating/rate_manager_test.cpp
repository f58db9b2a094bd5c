/*
 * Checks when the player is due to be asked for a rating, and what moves the two counts behind
 * that answer. The first test writes the counts straight into the preferences, while the second
 * lets raised game states and RemindLater change them. Both read the outcome through RateManager's
 * static functions.
 */
#include "services/rating/rate_manager.h"

#include <gmock/gmock.h>

#include "core/states/states_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameState;
using services::RateManager;

TEST(RateManager, IsDueAfterThreeSongsThenAfterNineOncePutOffAndNeverOncePutOffTwice) {
  struct Case {
    int songs;
    int skips;
    bool isDue;
  };
  const Case cases[] = {
      {0, 0, false}, {2, 0, false}, {3, 0, true},    {8, 1, false},
      {9, 1, true},  {3, 1, false}, {100, 2, false}, {100, 5, false},
  };
  TestEngine engine;
  for (const Case& test : cases) {
    // One engine serves all the cases, so both counts are written anew and Init runs after them,
    // before the question is put.
    Preferences::SetInt(RateManager::KEY_RECORD, test.songs);
    Preferences::SetInt(RateManager::KEY_SKIP, test.skips);
    RateManager::Init();
    EXPECT_EQ(RateManager::CheckForShowRate(), test.isDue)
        << test.songs << " songs, " << test.skips << " skips";
  }
}

TEST(RateManager, CountsTheCompletedSongsAndKeepsItsCountsAcrossARestart) {
  TestEngine engine;
  Spawn(services::BuildRateManager, Scenes::Root());
  engine.Launch();
  // Three of the six states are Complete, so the count below is 3: Playing, Home and Failed add
  // nothing.
  for (const GameState state : {GameState::Playing, GameState::Complete, GameState::Home,
                                GameState::Failed, GameState::Complete, GameState::Complete}) {
    core::StatesManager::OnGameStateChanged.Raise(state);
  }
  RateManager::RemindLater();
  EXPECT_EQ(RateManager::RecordCount(), 3);
  EXPECT_EQ(RateManager::SkipCount(), 1);

  engine.Restart();
  Spawn(services::BuildRateManager, Scenes::Root());
  engine.Launch();
  EXPECT_EQ(RateManager::RecordCount(), 3);
  EXPECT_EQ(RateManager::SkipCount(), 1);
  // Three songs suffice with no skip, but after one skip it takes nine.
  EXPECT_FALSE(RateManager::CheckForShowRate());
}

}  // namespace
}  // namespace purrlo::test
