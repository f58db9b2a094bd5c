/*
 * Plays the part of an advertising network: the game's calls are noted, and the steps that a real
 * one would report are posted to Ads. A format becomes ready when its load succeeds, and showing
 * once Show accepts it. A test then drives the rest with Click, EarnReward and Close, which throw
 * when the state doesn't allow them.
 */
#include "support/scripted_ads.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/enum_names.h"
#include "engine/outside/ads.h"
#include "engine/scene/routine.h"

namespace purrlo::test {
namespace {

Routine CallAfter(double seconds, std::function<void()> call) {
  if (seconds > 0) co_await RealSeconds(seconds);
  call();
}

}  // namespace

ScriptedAds& ScriptedAds::Install() {
  Ads::Use(std::make_unique<ScriptedAds>());
  return static_cast<ScriptedAds&>(Ads::Provider());
}

void ScriptedAds::Click(AdFormat format) {
  if (!IsShowing(format)) throw std::logic_error("there is no such advertisement to click");
  Ads::Post(format, AdStep::Clicked);
}

void ScriptedAds::EarnReward() {
  // The exchange clears the debt as it reads it, so a second call for the same video throws.
  if (!std::exchange(isRewardOwed_, false)) throw std::logic_error("no video owes a reward");
  Ads::Post(AdFormat::Rewarded, AdStep::Rewarded);
}

void ScriptedAds::Close() {
  // Banners are never closed here: they leave through HideBanner.
  const auto format = IsShowing(AdFormat::Rewarded) ? AdFormat::Rewarded : AdFormat::Interstitial;
  if (showing_.erase(format) == 0) throw std::logic_error("there is no advertisement to close");
  Ads::Post(format, AdStep::Closed);
}

void ScriptedAds::Initialize(const std::string& appKey) {
  calls_.push_back("Initialize " + appKey);
  Ads::PostInitialized();
}

void ScriptedAds::SetGamePaused(bool isPaused) {
  calls_.emplace_back(isPaused ? "Pause" : "Resume");
}

void ScriptedAds::Load(AdFormat format) {
  calls_.push_back(fmt::format("Load {}", NameOf(format)));
  // A copy, so a load that is still waiting keeps the outcome it began with, even if the test
  // changes the script meanwhile.
  const Script script = For(format);
  Routines::Start(life_, CallAfter(script.loadSeconds,
                                   [=, this] { FinishLoading(format, script.failsToLoad); }));
}

void ScriptedAds::FinishLoading(AdFormat format, bool hasFailed) {
  if (!hasFailed) ready_.insert(format);
  Ads::Post(format, hasFailed ? AdStep::LoadFailed : AdStep::Loaded);
}

void ScriptedAds::Show(AdFormat format) {
  calls_.push_back(fmt::format("Show {}", NameOf(format)));
  const Script& script = For(format);
  // A refused showing leaves the format's readiness as it was.
  if (!IsReady(format) || script.failsToShow) {
    Ads::Post(format, AdStep::ShowFailed);
    return;
  }

  showing_.insert(format);
  if (format != AdFormat::Banner) {
    // A full-screen advertisement is used up by its showing and needs another Load, while a banner
    // stays ready.
    ready_.erase(format);
    // Opening an interstitial also cancels a reward that was still owed.
    isRewardOwed_ = format == AdFormat::Rewarded;
    Ads::Post(format, AdStep::Opened);
  }
  if (format == AdFormat::Interstitial) Ads::Post(format, AdStep::Shown);
  if (script.impression) Ads::PostImpression(*script.impression);
}

void ScriptedAds::HideBanner() {
  calls_.emplace_back("HideBanner");
  showing_.erase(AdFormat::Banner);
}

}  // namespace purrlo::test
