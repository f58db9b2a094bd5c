#pragma once

#include <memory>
#include <set>

#include "engine/base/random.h"
#include "engine/outside/ad_provider.h"

namespace purrlo::monkey {

// The game's own advertising provider, behind a network that lets it down now and then: a video
// that fails to load, one that never answers at all, and one that fails as it is shown. Skipping a
// video is the player's part.
class FlakyAds : public engine::AdProvider {
 public:
  // Shares of the requests, each from 0 to 1.
  struct Faults {
    float failsToLoad = 0.2f;
    float neverLoads = 0.1f;
    float failsToShow = 0.15f;
  };

  FlakyAds(std::unique_ptr<engine::AdProvider> inner, std::uint64_t seed, Faults faults);

  std::string Name() const override { return inner_->Name(); }
  void Initialize(const std::string& appKey) override { inner_->Initialize(appKey); }
  void SetGamePaused(bool isPaused) override { inner_->SetGamePaused(isPaused); }
  void Load(engine::AdFormat format) override;
  bool IsReady(engine::AdFormat format) const override;
  void Show(engine::AdFormat format) override;
  void HideBanner() override { inner_->HideBanner(); }

 private:
  bool Happens(float share) { return random_.Between(0, 1) < share; }

  std::unique_ptr<engine::AdProvider> inner_;
  engine::Random random_;
  Faults faults_;
  // Asked for, and never to be heard of again.
  std::set<engine::AdFormat> lost_;
};

}  // namespace purrlo::monkey
