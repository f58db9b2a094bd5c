#pragma once

#include <memory>
#include <set>

#include "driver/pass_through_ads.h"
#include "engine/base/random.h"

namespace purrlo::monkey {

// The game's own advertising provider, behind a network that lets it down now and then: a video
// that fails to load, one that never answers at all, and one that fails as it is shown. Skipping a
// video is the player's part.
class FlakyAds : public driver::PassThroughAds {
 public:
  // Shares of the requests, each from 0 to 1.
  struct Faults {
    float failsToLoad = 0.2f;
    float neverLoads = 0.1f;
    float failsToShow = 0.15f;
  };

  FlakyAds(std::unique_ptr<engine::AdProvider> inner, std::uint64_t seed, Faults faults);

  void Load(engine::AdFormat format) override;
  bool IsReady(engine::AdFormat format) const override;
  void Show(engine::AdFormat format) override;

 private:
  bool Happens(float share) { return random_.Between(0, 1) < share; }

  engine::Random random_;
  Faults faults_;
  // Asked for, and never to be heard of again.
  std::set<engine::AdFormat> lost_;
};

}  // namespace purrlo::monkey
