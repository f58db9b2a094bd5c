#pragma once

#include <string>

#include "core/popups/loading_popup.h"
#include "core/popups/message_popups.h"
#include "core/popups/notice_popup.h"
#include "core/single_instance.h"

namespace purrlo::core {

// The one door to the shared pop-ups. Each operation does nothing when the manager, or the pop-up,
// is not there. The most recently shown is drawn on top and hears the back key first.
class PopupManager : public SingleInstance<PopupManager> {
 public:
  using Callback = Popup::Callback;
  // The longest that the notice before an advertisement stays, and how long after the
  // advertisement has been asked for it goes.
  static constexpr float kMostIncomingAdsSeconds = 5;
  static constexpr float kIncomingAdsLingerSeconds = 1;

  // Filled by the templates of the pop-ups, which are the manager's children.
  struct Popups {
    Ref<Popup> ratePopup;
    Ref<Popup> feebackPopup;
    Ref<NoticePopup> noticePopup;
    Ref<NoticePopup> confirmPopup;
    Ref<SongPopup> downloadPopup;
    Ref<Popup> dailyRewardPopup;
    Ref<LoadingPopup> loadingPopup;
    Ref<Node> incomingAds;
    Ref<MessagePopup> downloadPopupGeneral;
    Ref<Popup> tutorialEnding;
  };
  Popups popups;

  // Where the length of the notice before an advertisement comes from, in seconds.
  static void UseIncomingAdsSeconds(std::function<float()> seconds);

  static void ShowPopup(Popup* popup, Callback onShown, Callback onClosed);
  static void ShowNoticeWithTranslation(const std::string& titleKey, const std::string& messageKey,
                                        Callback onClosed = {});
  static void ShowErrorWithTranslation(const std::string& titleKey, const std::string& messageKey,
                                       Callback onClosed = {});
  static void ShowNoticeWithoutTranslation(const std::string& title, const std::string& message,
                                           Callback onClosed = {});
  static void ShowErrorWithoutTranslation(const std::string& title, const std::string& message,
                                          Callback onClosed = {});
  static void ShowConfirmWithTranslation(const std::string& titleKey, const std::string& messageKey,
                                         Callback onConfirm, Callback onClosed = {});
  static void ShowConfirmWithoutTranslation(const std::string& title, const std::string& message,
                                            Callback onConfirm, Callback onClosed = {});
  static void ShowRate(Callback onClosed);
  static void ShowFeedback(Callback onClosed);
  static SongPopup* ShowDownload(const SongInfo& song, Callback onClosed = {});
  static void HideDownload();
  static MessagePopup* ShowDownloadGeneral(const std::string& title, const std::string& message);
  // Runs `onHideFinish` at once when there is no manager.
  static void HideDownloadGeneral(Callback onHideFinish);
  static LoadingPopup* ShowLoading(Callback onAppear);
  static void ShowDailyReward(Callback onClosed);
  // Whether the daily reward has its pop-up in this game.
  static bool HasDailyReward();
  // `onComplete` runs once it has appeared.
  static void ShowTutorialEnding(Callback onComplete = {});
  // The notice that an advertisement is coming. Below a second of notice the advertisement comes
  // at once; otherwise after the notice, which goes a second later.
  static void ShowIncomingAds(Callback onComplete);

 private:
  void OnCreate() override { Register(); }
  static Routine IncomingAds(Ref<Node> notice, float seconds, Callback onComplete);
};

}  // namespace purrlo::core
