/*
 * Sets the top unsafe edge even for a notch of zero, which clears an earlier one, and builds the
 * banner only below a notch.
 */
#include "gallery/banner.h"

#include "engine/system/device.h"
#include "screens/promotions/promotion_layout.h"
#include "services/ads/ads_manager.h"

namespace purrlo::gallery {

void PlaceNotchAndBanner(Node& root, float notch) {
  Device::Current().unsafeEdges.top = notch;
  if (notch <= 0) return;
  screens::BuildHouseBanner(screens::BuildPromotionStage(root));
  services::AdsManager::ShowBannerButton();
}

}  // namespace purrlo::gallery
