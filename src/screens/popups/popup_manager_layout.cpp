/*
 * Puts the pop-up manager on its own canvas, builds the shared pop-ups as children of that canvas
 * and stores each in its slot. The manager exists before its pop-ups do, so its slots are complete
 * only when the function returns.
 */
#include "screens/popups/popup_manager_layout.h"

#include "engine/draw/canvas.h"
#include "screens/daily_reward/daily_reward_layout.h"
#include "screens/loading/loading_layout.h"
#include "screens/popups/download_general_layout.h"
#include "screens/popups/download_song_layout.h"
#include "screens/popups/incoming_ads_layout.h"
#include "screens/popups/notice_layout.h"
#include "screens/prompts/feeback_layout.h"
#include "screens/prompts/rate_layout.h"
#include "screens/tower/tutorial_ending_layout.h"

namespace purrlo::screens {
namespace {

// Above every screen of the game, below nothing but the advertisements.
constexpr Sorting kPopupLayer{Canvas::kOverlayLayer + 100};

}  // namespace

core::PopupManager& BuildPopupManager(Node& parent) {
  Node& canvas = AddCanvas(parent, "PopupManager", kPopupLayer);
  auto& manager = canvas.Add<core::PopupManager>();
  // A reference, as a copy would leave the manager's own slots unfilled.
  core::PopupManager::Popups& popups = manager.popups;
  popups.noticePopup = BuildNoticePopup(canvas);
  popups.confirmPopup = BuildConfirmPopup(canvas);
  popups.loadingPopup = BuildLoadingPopup(canvas);
  popups.downloadPopupGeneral = BuildDownloadPopupGeneral(canvas);
  popups.downloadPopup = BuildDownloadPopup(canvas);
  // This builder needs a node that lies on a canvas, so it is given `canvas` and not `parent`.
  popups.incomingAds = BuildIncomingAdsNotice(canvas);
  popups.ratePopup = BuildRatePopup(canvas);
  popups.feebackPopup = BuildFeebackPopup(canvas);
  popups.tutorialEnding = BuildTutorialEndingPopup(canvas);
  popups.dailyRewardPopup = BuildDailyRewardPopup(canvas);
  return manager;
}

}  // namespace purrlo::screens
