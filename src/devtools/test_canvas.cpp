/*
 * Binds four buttons to the banner and language services when the canvas starts.
 */
#include "devtools/test_canvas.h"

#include "services/ads/ads_manager.h"
#include "services/localization/localization_manager.h"

namespace purrlo::devtools {

void TestCanvas::OnStart() {
  buttons_.showBannerBtn.OnClick.Listen(
      *this, [](core::ButtonID) { services::AdsManager::ShowBannerButton(); });
  buttons_.hideBannerBtn.OnClick.Listen(
      *this, [](core::ButtonID) { services::AdsManager::HideBannerButton(); });
  // Looked up once and copied into both handlers, which test it at the click and do nothing when
  // it is empty.
  const Ref<services::LocalizationManager> localization = services::LocalizationManager::Instance();
  buttons_.eng.OnClick.Listen(*this, [localization](core::ButtonID) {
    if (localization) localization->ChangeToEnglish();
  });
  buttons_.vi.OnClick.Listen(*this, [localization](core::ButtonID) {
    if (localization) localization->ChangeToVietnamese();
  });
}

}  // namespace purrlo::devtools
