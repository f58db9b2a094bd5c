/*
 * Runs rewarded video requests through AdsManager against scripted ads and checks what the asker
 * hears, in which order and after how long. Ask sends a request whose two callbacks write to one
 * shared log, the test then plays the video out through the ads script, and Heard lets engine time
 * pass and empties the log. Since both callbacks write to the same log, the order of answer and
 * close can be checked as well. Start has to run before the first request, and ads is scripted
 * either in its callback or afterwards.
 */
#include <gmock/gmock.h>

#include "core/settings/setting_manager.h"
#include "services/ads/ads_fixture.h"

namespace purrlo::test {
namespace {

using services::RewardType;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardedVideosTest : public AdsFixture {
 protected:
  // Asks for a video as a screen would, noting how the request ends.
  void Ask(const std::string& who, float waitingTime) {
    AdsManager::ShowRewardVideo(
        RewardType::song_unlock, who,
        [this, who](bool isEarned) { heard.push_back(fmt::format("{} {}", who, isEarned)); },
        waitingTime, {}, [this, who] { heard.push_back(who + " closed"); });
  }

  // Takes the log away as it returns it, so a later call sees just what was added since, and one
  // case can't leak into the next.
  std::vector<std::string> Heard(double within = 0.1) {
    engine.Wait(within);
    return std::exchange(heard, {});
  }

  std::vector<std::string> heard;
};

// The provider has nothing at hand when the player asks, and the game waits for it in steps of a
// second.
TEST_F(RewardedVideosTest, AVideoThatIsNotReadyIsWaitedForInWholeSeconds) {
  // The wait looks again on whole seconds: a load of 2.3 s shows at 3 and a failure at 1.5 s is
  // answered at 2. A load of 7 s is cut off by the waiting time of 5, and a waiting time of 0 is
  // answered at once.
  const struct {
    ScriptedAds::Script load;
    // When the answer came, after how long a wait, and whether a video showed.
    double answeredAfter;
    float waitingTime;
    bool isShown;
  } cases[] = {
      {{.loadSeconds = 1}, 0, 0, false},
      {{.loadSeconds = 2.3}, 3, 5, true},
      {{.loadSeconds = 1.5, .failsToLoad = true}, 2, 5, false},
      {{.loadSeconds = 7}, 5, 5, false},
  };
  for (const auto& [load, answeredAfter, waitingTime, isShown] : cases) {
    // The load made at the start fails, so nothing is at hand when the player asks. The case's own
    // script goes in afterwards and governs the second load, which is why two loads are expected
    // below.
    Start({}, [](ScriptedAds& ads) { ads.For(AdFormat::Rewarded).failsToLoad = true; });
    ads->For(AdFormat::Rewarded) = load;
    heard.clear();
    int notReady = 0;
    AdsManager::VideoAdShowNotReady.Listen(ThisRun(), [&] { ++notReady; });

    const double askedAt = Time::Now(Clock::Real);
    Ask("cell", waitingTime);
    ASSERT_TRUE(
        engine.WaitUntil([&] { return !heard.empty() || ads->IsShowing(AdFormat::Rewarded); }, 10));
    EXPECT_NEAR(Time::Now(Clock::Real) - askedAt, answeredAfter, 0.05) << waitingTime;
    EXPECT_EQ(ads->IsShowing(AdFormat::Rewarded), isShown) << waitingTime;
    EXPECT_EQ(notReady, isShown ? 0 : 1) << waitingTime;
    EXPECT_EQ(std::ranges::count(ads->Calls(), "Load Rewarded"), 2) << waitingTime;
  }
}

TEST_F(RewardedVideosTest, EveryRequestEndsInExactlyOneAnswer) {
  Start();
  const struct {
    std::function<void(ScriptedAds&)> play;
    std::vector<std::string> answers;
  } cases[] = {
      {[](ScriptedAds& ads) {
         ads.EarnReward();
         ads.Close();
       },
       {"revive true", "revive closed"}},
      {[](ScriptedAds& ads) {
         // A reward that comes after the close is too late: the answer is still false, and it
         // follows the close.
         ads.Close();
         ads.EarnReward();
       },
       {"revive closed", "revive false"}},
      {[](ScriptedAds& ads) { ads.Close(); }, {"revive closed", "revive false"}},
  };
  for (const auto& [play, answers] : cases) {
    Ask("revive", 5);
    ASSERT_TRUE(engine.WaitUntil([&] { return ads->IsShowing(AdFormat::Rewarded); }, 5));
    play(*ads);
    EXPECT_THAT(Heard(), ElementsAre(answers[0], answers[1]));
  }

  // A video that fails to show must still release the screen, so it ends like one closed early.
  ads->For(AdFormat::Rewarded).failsToShow = true;
  Ask("revive", 5);
  EXPECT_THAT(Heard(2), ElementsAre("revive closed", "revive false"));
  EXPECT_EQ(AdsManager::CurrentReward(), RewardType::song_unlock);
  EXPECT_EQ(AdsManager::RewardItemId(), "revive");
}

// Screens ask without a wait, so a used video must be followed by the next one at once.
TEST_F(RewardedVideosTest, EachVideoWatchedLeavesTheNextReadyForAnAskWithoutAWait) {
  Start();
  for (int video = 0; video < 3; ++video) {
    Ask("revive", 0);
    ASSERT_TRUE(engine.WaitUntil([&] { return ads->IsShowing(AdFormat::Rewarded); }, 1)) << video;
    ads->EarnReward();
    ads->Close();
    EXPECT_THAT(Heard(), ElementsAre("revive true", "revive closed")) << video;
  }
}

TEST_F(RewardedVideosTest, ALaterRequestTakesOverTheWaitAndAStoppedOneHearsNothing) {
  Start({}, [](ScriptedAds& ads) { ads.For(AdFormat::Rewarded).loadSeconds = 100; });
  Ask("song", 5);
  EXPECT_THAT(Heard(2), IsEmpty());
  Ask("shop", 3);
  // The song's own wait would have run to five seconds, yet its false arrives before 4.9, so the
  // shop's request ended it. The shop's three seconds count from its own request and run out
  // within the next 0.2.
  EXPECT_THAT(Heard(2.9), ElementsAre("song false"));
  EXPECT_THAT(Heard(0.2), ElementsAre("shop false"));

  Ask("daily", 10);
  AdsManager::StopAllRoutines();
  // Eleven seconds outlast the ten of the wait, so a routine still running would have been heard.
  EXPECT_THAT(Heard(11), IsEmpty());
}

TEST_F(RewardedVideosTest, SwitchedOffVideosGrantTheRewardWithoutOne) {
  Start();
  core::SettingManager::SetBool(core::SettingName::RemoveRewardAds, true);
  Ask("heart", 0);
  // The log is read directly, with no engine time passing: the answer comes within the call, and
  // no close follows it.
  EXPECT_THAT(heard, ElementsAre("heart true"));
  EXPECT_THAT(ads->Calls(), testing::Not(testing::Contains("Show Rewarded")));
}

}  // namespace
}  // namespace purrlo::test
