#include "screens/revive/revive_screen.h"

#include <gmock/gmock.h>

#include "catalogue/song_manager.h"
#include "engine/system/time.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "screens/revive/revive_layout.h"
#include "screens/song_windows_fixture.h"
#include "services/links/deep_link_manager.h"

namespace purrlo::test {
namespace {

using notes::GameplaySceneTesterSetting;
using screens::ReviveScreen;

// The last life is lost, and the game stands still while the revive is offered.
class ReviveOffer : public SongWindows {
 protected:
  ReviveOffer() {
    Reach({GameState::ShowRevive});
    Time::SetScale(0);
  }

  std::string Seconds() const { return Part("Seconds").Get<Label>()->Text(); }
  float Ring() const { return Part("Fill").Get<Image>()->fill; }
  Node& Part(std::string_view name) const { return *revive.GetNode().Find(name); }

  ReviveScreen& revive = screens::BuildReviveScreen(*canvas);
};

TEST_F(ReviveOffer, TheCountdownRunsOnRealTimeFromFiveToAFailedSong) {
  Open(revive);
  EXPECT_EQ(Seconds(), "5");

  engine.Wait(1);
  EXPECT_EQ(Seconds(), "4");
  EXPECT_NEAR(Ring(), 0.75f, 0.02f);
  // A linked song does not end the offer.
  services::DeepLinkManager::onDeepLinkSong.Raise(core::SongInfo{});
  engine.Wait(3.5);
  EXPECT_EQ(State(), GameState::ShowRevive);
  EXPECT_TRUE(IsShown(revive.GetNode()));

  engine.Wait(0.3);
  EXPECT_EQ(State(), GameState::Failed);
  EXPECT_EQ(Seconds(), "0");
  EXPECT_FALSE(IsShown(revive.GetNode()));
}

TEST_F(ReviveOffer, TheVideoHoldsTheCountdownAndAVideoClosedEarlyLetsItGoOnFromThere) {
  Open(revive);
  engine.Wait(1);
  engine.Tap("Revive");
  ASSERT_TRUE(engine.WaitUntil([this] { return ads->IsShowing(AdFormat::Rewarded); }, 1));
  const float left = revive.RemainingTime();
  EXPECT_NEAR(left, 3.7f, 0.2f);

  engine.Wait(10);
  EXPECT_EQ(revive.RemainingTime(), left);
  EXPECT_EQ(State(), GameState::ShowRevive);

  ads->Close();
  engine.Wait(left - 0.2);
  EXPECT_EQ(State(), GameState::ShowRevive);
  engine.Wait(0.4);
  EXPECT_EQ(State(), GameState::Failed);
}

// A revive resets the lives, here to a count that the song did not start with, and nothing may
// fail the song afterwards, whether the video reports its close after the reward or before it.
TEST_F(ReviveOffer, AGrantedReviveEndsTheCountdownForGoodWhicheverOfTheVideosCallsComesLast) {
  const struct {
    const char* order;
    std::function<void(ScriptedAds&, ReviveScreen&)> watch;
  } orders[] = {
      {"reward, then close",
       [](ScriptedAds& ads, ReviveScreen&) {
         ads.EarnReward();
         ads.Close();
       }},
      // The advertising layer makes a close before the reward a refusal, so the screen's own
      // close call stands in for a provider that reports them the other way round.
      {"close, then reward",
       [](ScriptedAds& ads, ReviveScreen& screen) {
         screen.ResumeCountdown();
         ads.EarnReward();
       }},
  };
  for (const auto& [order, watch] : orders) {
    SCOPED_TRACE(order);
    if (State() == GameState::Revive) {
      // The revived song is lost again, and a new video has come.
      ASSERT_TRUE(States().ChangeGameState(GameState::Playing));
      ASSERT_TRUE(States().ChangeGameState(GameState::ShowRevive));
      services::AdsManager::LoadRewardVideo(0, {});
    }
    GameplaySceneTesterSetting::SetLifeCount(2);
    Open(revive);
    engine.Tap("Revive");
    ASSERT_TRUE(engine.WaitUntil([this] { return ads->IsShowing(AdFormat::Rewarded); }, 1));

    watch(*ads, revive);
    engine.Wait(0.1);
    EXPECT_EQ(State(), GameState::Revive);
    EXPECT_EQ(gameplay::GameplaySceneManager::Instance()->CurrentLifes(), 2);
    EXPECT_FALSE(IsShown(revive.GetNode()));

    if (ads->IsShowing(AdFormat::Rewarded)) ads->Close();
    engine.Wait(0.1);
    EXPECT_FALSE(revive.IsCountingDown());
    const float left = revive.RemainingTime();
    engine.Wait(ReviveScreen::kCountDownSeconds + 1);
    EXPECT_EQ(revive.RemainingTime(), left);
    EXPECT_EQ(State(), GameState::Revive);
    GameplaySceneTesterSetting::SetLifeCount(3);
  }
}

}  // namespace
}  // namespace purrlo::test
