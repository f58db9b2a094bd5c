/*
 * Checks what song events carry: the song and how it was started, set on AnalyticsManager
 * beforehand, and the course of play, read from the fake facts. It also covers a missing song and
 * the moment at which listeners are told of a start.
 */
#include <gmock/gmock.h>

#include "engine/base/per_run.h"
#include "engine/system/device.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_test.h"

namespace purrlo::test {
namespace {

using services::AnalyticsManager;
using testing::Contains;
using testing::ElementsAre;

core::SongInfo Nap() {
  core::SongInfo song;
  song.id = "nap_time";
  song.index = 4;
  song.name = "Nap Time";
  song.unlockType = "Ads";
  return song;
}

TEST_F(AnalyticsTest, ASongResultTellsWhichSongHowItWasStartedAndHowItWent) {
  AnalyticsManager::SetSongInfo(Nap());
  AnalyticsManager::SetSongParams(services::SongLocation::result, services::PlayType::replay);
  facts.playedSeconds = 15.9;
  facts.score = 120;
  facts.starScore = 2;
  facts.songProgress = 80;
  // The midi play time is expected to be 15: 14200 + 850 = 15050, or 15 whole seconds, where 14200
  // alone would give 14. The 41 is sent as song_last_note.
  facts.lastEatenNote = services::EatenNote{41, 14200, 850};

  AnalyticsManager::SongResult();

  EXPECT_EQ(ParametersOf("song_result"), Parameters::parse(R"({
      "connection": "online", "accumulated_count": 1, "song_kzw_id": "nap_time",
      "song_name": "Nap Time", "song_mode": "normal", "song_order": 4, "song_unlock_type": "ads",
      "song_play_type": "replay", "location": "result",
      "song_playtime": 15, "song_last_note": 41, "song_playtime_midi": 15,
      "obstacle_type": "default", "currency_earned": 120, "able_to_revive": "yes",
      "song_progress": 80, "song_score": 120, "star_achieve": 2})"));

  // The first result, at 15.9 seconds, brought me_result with it. Just under 15 it must not come,
  // so the play time may not be rounded up first.
  facts.playedSeconds = 14.99;
  AnalyticsManager::SongResult();
  EXPECT_THAT(EventNames(), ElementsAre("song_result", "me_result", "song_result"));
}

TEST_F(AnalyticsTest, WithoutASongOnlyTheConnectionAndTheCountAreSent) {
  Device::Current().reachability = Reachability::MobileData;
  // No song has been set in this test, so the song's fields are left out, but the click is still
  // counted and sent.
  AnalyticsManager::SongClick();

  EXPECT_EQ(ParametersOf("song_click"),
            Parameters::parse(R"({"connection": "offline", "accumulated_count": 1})"));
  EXPECT_THAT(engine.LogLines(), Contains("No current song, please initialize SongManager first!"));
}

TEST_F(AnalyticsTest, TheBannerHearsOfASongStartOnceItIsReported) {
  AnalyticsManager::SetSongInfo(Nap());
  facts.leftCat = "Brown_Cat";
  facts.rightCat = "White_Cat";
  facts.food = "Donut";
  facts.isTutorial = true;
  std::vector<std::string> reportedBefore;
  // The names are copied inside the listener, so they show what was already written when it was
  // called. Reading them after SongStart would pass whatever the order.
  AnalyticsManager::OnSongStartReported.Listen(ThisRun(), [&] { reportedBefore = EventNames(); });

  AnalyticsManager::SongStart();

  EXPECT_THAT(reportedBefore, ElementsAre("song_start", "fn_song_start_tutorial"));
  const Parameters start = ParametersOf("song_start");
  EXPECT_EQ(start["cat_equip_left"], "Brown_Cat");
  EXPECT_EQ(start["cat_equip_right"], "White_Cat");
  EXPECT_EQ(start["food_equip"], "Donut");
}

}  // namespace
}  // namespace purrlo::test
