#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/outside/ad_provider.h"

namespace purrlo::engine {

// Stands between the game and its advertising provider. Whatever a provider posts, and from
// whichever thread, the game hears in that order, on the main thread, at the start of a frame:
// never in the middle of its own call to the provider.
class Ads {
 public:
  // In pixels of a screen with 160 to the inch.
  static constexpr Vec2 kBannerSize{320, 50};

  static inline Event<> OnInitialized;
  static inline Event<AdStep> OnInterstitial;
  static inline Event<AdStep> OnRewarded;
  static inline Event<AdStep> OnBanner;
  static inline Event<const AdImpression&> OnImpression;

  // Until one is put in, a provider that never has anything to show.
  static AdProvider& Provider();
  static void Use(std::unique_ptr<AdProvider> provider);

  // For the provider, from any thread, for as long as it lives.
  static void PostInitialized();
  static void Post(AdFormat format, AdStep step);
  static void PostImpression(AdImpression impression);

  // For the engine.
  static void Deliver();
};

}  // namespace purrlo::engine
