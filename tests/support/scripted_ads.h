#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/namespace.h"
#include "engine/outside/ad_provider.h"

namespace purrlo::test {

// An advertising provider that does what a test tells it. Left alone it has everything at once, and
// an advertisement stays open until the test closes it.
class ScriptedAds : public AdProvider {
 public:
  struct Script {
    // Real seconds on the engine's clock.
    double loadSeconds = 0;
    bool failsToLoad = false;
    bool failsToShow = false;
    // Reported with each showing.
    std::optional<AdImpression> impression;
  };

  // Makes a new one the engine's provider, for the rest of the run.
  static ScriptedAds& Install();

  // It may be changed at any time, and holds from the next call on.
  Script& For(AdFormat format) { return scripts_[format]; }

  // The player's part, in any order. Each throws unless the advertisement is there to do it to.
  void Click(AdFormat format);
  void EarnReward();
  void Close();

  bool IsShowing(AdFormat format) const { return showing_.contains(format); }
  // What the game has asked, such as "Initialize key", "Load Banner", "Show Rewarded",
  // "HideBanner", "Pause" and "Resume".
  const std::vector<std::string>& Calls() const { return calls_; }

  std::string Name() const override { return "scripted"; }
  void Initialize(const std::string& appKey) override;
  void SetGamePaused(bool isPaused) override;
  void Load(AdFormat format) override;
  bool IsReady(AdFormat format) const override { return ready_.contains(format); }
  void Show(AdFormat format) override;
  void HideBanner() override;

 private:
  void FinishLoading(AdFormat format, bool hasFailed);

  std::map<AdFormat, Script> scripts_;
  std::set<AdFormat> ready_;
  std::set<AdFormat> showing_;
  bool isRewardOwed_ = false;
  std::vector<std::string> calls_;
  Scope life_;
};

}  // namespace purrlo::test
