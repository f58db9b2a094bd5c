#pragma once

namespace purrlo::services {

// How soon after the first launch banners may show, if at all. The names are what remote
// configuration sends.
enum class BannerAdsMode { no_banner, day_0, day_1, day_2, day_3 };

}  // namespace purrlo::services
