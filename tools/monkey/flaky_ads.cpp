/*
 * Stands in front of the inner provider and, by chance, answers a Load or Show with a failure or
 * swallows a Load.
 */
#include "monkey/flaky_ads.h"

#include "engine/outside/ads.h"

namespace purrlo::monkey {

using engine::AdFormat;
using engine::Ads;
using engine::AdStep;

FlakyAds::FlakyAds(std::unique_ptr<engine::AdProvider> inner, std::uint64_t seed, Faults faults)
    : PassThroughAds(std::move(inner)), random_(seed), faults_(faults) {}

void FlakyAds::Load(AdFormat format) {
  // The second draw sees only what the first let by: with shares of 0.2 and 0.1, 8 requests in 100
  // are lost and 72 go through.
  if (Happens(faults_.failsToLoad)) {
    Ads::Post(format, AdStep::LoadFailed);
  } else if (Happens(faults_.neverLoads)) {
    lost_.insert(format);
  } else {
    lost_.erase(format);
    PassThroughAds::Load(format);
  }
}

bool FlakyAds::IsReady(AdFormat format) const {
  // A lost format stays unready until a later Load gets through.
  return !lost_.contains(format) && PassThroughAds::IsReady(format);
}

void FlakyAds::Show(AdFormat format) {
  if (format != AdFormat::Banner && Happens(faults_.failsToShow)) {
    Ads::Post(format, AdStep::ShowFailed);
  } else {
    PassThroughAds::Show(format);
  }
}

}  // namespace purrlo::monkey
