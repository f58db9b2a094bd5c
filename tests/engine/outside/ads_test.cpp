/*
 * Checks how ad events travel from a provider to the game, first with the provider that a plain
 * engine has and then with the scripted double. The fixture writes what it hears from the
 * different events into one list, which makes their order across formats comparable. Events are
 * posted first and heard in a later frame, so HeardWithin runs frames and then hands over the
 * list, leaving it empty for the next check.
 */
#include "engine/outside/ads.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/base/enum_names.h"
#include "engine/system/time.h"
#include "support/scripted_ads.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public testing::Test {
 protected:
  AdsTest() {
    // Makes a listener that writes lines such as "video Opened". The inner lambda copies the
    // format because it is called long after noteAs has returned.
    const auto noteAs = [this](const char* format) {
      return
          [=, this](AdStep step) { heard.push_back(fmt::format("{} {}", format, NameOf(step))); };
    };
    Ads::OnInterstitial.Listen(listening, noteAs("interstitial"));
    Ads::OnRewarded.Listen(listening, noteAs("video"));
    Ads::OnBanner.Listen(listening, noteAs("banner"));
    Ads::OnInitialized.Listen(listening, [this] { heard.emplace_back("initialized"); });
    Ads::OnImpression.Listen(listening, [this](const AdImpression& impression) {
      heard.push_back(fmt::format("earned {}", impression.revenue.value()));
    });
  }

  std::vector<std::string> HeardWithin(double seconds) {
    engine.Wait(seconds);
    return std::exchange(heard, {});
  }

  TestEngine engine;
  Scope listening;
  std::vector<std::string> heard;
};

TEST_F(AdsTest, WhatAProviderPostsOnItsOwnThreadIsHeardInAFrameOfItsOwnRun) {
  Ads::Provider().Initialize("key");
  // Joining the thread guarantees that the click is posted before the load below, which fixes the
  // order expected.
  std::jthread([] { Ads::Post(AdFormat::Banner, AdStep::Clicked); }).join();
  Ads::Provider().Load(AdFormat::Rewarded);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(HeardWithin(0.1), ElementsAre("initialized", "banner Clicked", "video LoadFailed"));

  Ads::Provider().Show(AdFormat::Interstitial);
  // The failure to show was posted in the run that ends here, so the next run must not hear of it.
  engine.Restart();
  EXPECT_THAT(HeardWithin(0.1), IsEmpty());
}

TEST_F(AdsTest, RetryingFromAFailureWaitsForTheNextFrame) {
  // Asks for another load from inside the report of the failure. Were the new failure delivered in
  // the same frame, the two would chase each other without end; one Step must bring exactly one.
  Ads::OnBanner.Listen(listening, [](AdStep) { Ads::Provider().Load(AdFormat::Banner); });
  Ads::Provider().Load(AdFormat::Banner);

  engine.Step();

  EXPECT_THAT(heard, ElementsAre("banner LoadFailed"));
}

TEST_F(AdsTest, TheDoublePlaysItsScript) {
  ScriptedAds& ads = ScriptedAds::Install();
  ads.For(AdFormat::Rewarded) = {.loadSeconds = 2.3, .impression = AdImpression{.revenue = 0.5}};
  ads.For(AdFormat::Banner).failsToLoad = true;
  // Loading goes on although game time stands still, so the script's seconds are not game seconds.
  Time::SetScale(0);
  for (const AdFormat format : ValuesOf<AdFormat>()) Ads::Provider().Load(format);
  // The video is still loading, so showing it fails.
  Ads::Provider().Show(AdFormat::Rewarded);
  // After 2.2 seconds the video, which takes 2.3, is not there yet. The further 0.2 below make
  // 2.4.
  EXPECT_THAT(HeardWithin(2.2),
              ElementsAre("interstitial Loaded", "banner LoadFailed", "video ShowFailed"));
  EXPECT_THAT(HeardWithin(0.2), ElementsAre("video Loaded"));

  Ads::Provider().Show(AdFormat::Rewarded);
  ads.Close();
  // The reward is called for after the close and is heard in that order.
  ads.EarnReward();
  EXPECT_THAT(HeardWithin(0.1),
              ElementsAre("video Opened", "earned 0.5", "video Closed", "video Rewarded"));
  // Showing an ad uses it up, so it has to be loaded again.
  EXPECT_FALSE(Ads::Provider().IsReady(AdFormat::Rewarded));

  Ads::Provider().Show(AdFormat::Interstitial);
  ads.Click(AdFormat::Interstitial);
  ads.Close();
  EXPECT_THAT(HeardWithin(0.1), ElementsAre("interstitial Opened", "interstitial Shown",
                                            "interstitial Clicked", "interstitial Closed"));
}

}  // namespace
}  // namespace purrlo::test
