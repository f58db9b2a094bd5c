/*
 * Checks which events go out once per install and which repeat, as a player moves through the
 * tutorial, fails a song or answers the survey. The once-only mark lives in the preferences, so it
 * outlasts a restart but not their deletion.
 */
#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_test.h"

namespace purrlo::test {
namespace {

using services::AnalyticsManager;
using services::FnEvent;
using testing::ElementsAre;

TEST_F(AnalyticsTest, AFunnelEventGoesOncePerInstallUntilThePlayersDataIsCleared) {
  AnalyticsManager::SendFnEvent(FnEvent::fn_song_ap, {{"int_step", 1}});
  // A repeated funnel event must be dropped before it is even logged, so the number of log lines
  // may not change.
  const std::size_t loggedLines = engine.LogLines().size();
  AnalyticsManager::SendFnEvent(FnEvent::fn_song_ap);
  EXPECT_EQ(engine.LogLines().size(), loggedLines);

  engine.Restart();
  // SongAp reports song_ap and then tries the funnel event, which the mark from before the restart
  // holds back. The step of 1 below is therefore still that of the first send.
  AnalyticsManager::SongAp();
  EXPECT_THAT(EventNames(), ElementsAre("fn_song_ap", "song_ap"));
  EXPECT_EQ(ParametersOf("fn_song_ap"), Parameters::parse(R"({"step": 1})"));

  Preferences::DeleteAll();
  AnalyticsManager::SongAp();
  EXPECT_THAT(EventNames(), ElementsAre("fn_song_ap", "song_ap", "song_ap", "fn_song_ap"));
}

TEST_F(AnalyticsTest, TheCheckpointsStartEngagementAndInTheTutorialTheFunnel) {
  for (int seconds : {15, 30, 45}) AnalyticsManager::OnSongCheckPoint(seconds);
  EXPECT_THAT(EventNames(), ElementsAre("me_start"));

  facts.isTutorial = true;
  // me_start comes again at 15 seconds, since it isn't limited to once per install. The checkpoint
  // at 60 sends nothing, even in the tutorial.
  for (int seconds : {15, 30, 45, 60}) AnalyticsManager::OnSongCheckPoint(seconds);
  EXPECT_THAT(EventNames(),
              ElementsAre("me_start", "fn_song_15s", "me_start", "fn_song_30s", "fn_song_45s"));
}

TEST_F(AnalyticsTest, EachTutorialFailureIsReportedButItsFunnelEventOnlyOnce) {
  facts.isTutorial = true;
  // Play time is cut to whole seconds, so 4.7 is sent as 4. The score of 9 serves as both
  // song_score and currency_earned.
  facts.playedSeconds = 4.7;
  facts.score = 9;
  AnalyticsManager::SongFail();
  AnalyticsManager::SongFail();

  EXPECT_THAT(EventNames(), ElementsAre("song_fail", "fn_song_fail", "song_fail"));
  EXPECT_EQ(ParametersOf("fn_song_fail"), Parameters::parse(R"({
      "song_playtime": 4, "currency_earned": 9, "able_to_revive": "yes", "song_progress": 0,
      "song_score": 9})"));
}

TEST_F(AnalyticsTest, TheSurveyAnswersAreTheParametersOfItsFunnelEvent) {
  AnalyticsManager::SendUserInfoSurveyEvent({{"age", "age_18_24"}, {"gender", "other"}});

  EXPECT_EQ(ParametersOf("user_info"),
            Parameters::parse(R"({"age": "age_18_24", "gender": "other"})"));
  EXPECT_THAT(engine.LogLines(),
              testing::Contains("Send survey user info:\n<age, age_18_24>\n<gender, other>\n"));
}

}  // namespace
}  // namespace purrlo::test
