/*
 * Answers for rewarded videos itself while they are withheld, and hands every other request on to
 * the wrapped provider.
 */
#include "driver/withheld_videos.h"

#include "engine/outside/ads.h"
#include "screens/promotions/house_promotions.h"

namespace purrlo::driver {

using engine::AdFormat;
using engine::Ads;

void WithheldVideos::Use() {
  Ads::Use(std::make_unique<WithheldVideos>(std::make_unique<screens::HousePromotions>()));
}

WithheldVideos* WithheldVideos::InUse() {
  // Null when the provider is of another type.
  return dynamic_cast<WithheldVideos*>(&Ads::Provider());
}

void WithheldVideos::Load(AdFormat format) {
  if (Withholds(format)) {
    // The wrapped provider is not asked, so the failure has to be posted here.
    Ads::Post(format, engine::AdStep::LoadFailed);
  } else {
    PassThroughAds::Load(format);
  }
}

bool WithheldVideos::IsReady(AdFormat format) const {
  return !Withholds(format) && PassThroughAds::IsReady(format);
}

}  // namespace purrlo::driver
