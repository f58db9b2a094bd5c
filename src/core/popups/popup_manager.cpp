/*
 * Fills the shared pop-ups, brings them to the front and shows them, looking up the manager afresh
 * for each request through Slots. The notice and confirm functions meet in ShowNotice and
 * ShowConfirm, and the pop-ups are shown through ShowPopup. Content is set before the pop-up is
 * shown, except for the loading bar, which is reset just after. The notice before an advertisement
 * is a bare node, not a Popup, and is timed by a routine on the manager instead.
 */
#include "core/popups/popup_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace purrlo::core {
namespace {

struct State {
  // Until UseIncomingAdsSeconds sets a source, the length is 0 and ShowIncomingAds runs its
  // callback at once, without a notice.
  std::function<float()> incomingAdsSeconds = [] { return 0.f; };
};
PerRun<State> state;

// Null without a manager. The pointer leads into the manager itself, so fetch it for each call and
// do not keep it.
PopupManager::Popups* Slots() {
  PopupManager* manager = PopupManager::Instance();
  return manager != nullptr ? &manager->popups : nullptr;
}

void ShowNotice(bool translated, const std::string& title, const std::string& message,
                PopupManager::Callback onClosed) {
  PopupManager::Popups* slots = Slots();
  // With no pop-up to close, `onClosed` is dropped and not run.
  if (slots == nullptr || !slots->noticePopup) return;
  NoticePopup& notice = *slots->noticePopup;
  if (translated) {
    notice.SetData(title, message, false);
  } else {
    notice.SetDataWithoutTranslation(title, message, false);
  }
  PopupManager::ShowPopup(&notice, {}, std::move(onClosed));
}

void ShowConfirm(bool translated, const std::string& title, const std::string& message,
                 PopupManager::Callback onConfirm, PopupManager::Callback onClosed) {
  PopupManager::Popups* slots = Slots();
  if (slots == nullptr || !slots->confirmPopup) return;
  NoticePopup& confirm = *slots->confirmPopup;
  if (translated) {
    confirm.SetData(title, message, false);
  } else {
    confirm.SetDataWithoutTranslation(title, message, false);
  }
  // The confirm pop-up is shared and keeps its last callback, so this is set for each question,
  // even when `onConfirm` is empty; otherwise an earlier question's action would run.
  confirm.SetConfirmCallback(std::move(onConfirm));
  PopupManager::ShowPopup(&confirm, {}, std::move(onClosed));
}

}  // namespace

// `seconds` must hold a function, since ShowIncomingAds calls it without a test. It is asked anew
// for each notice, so its answer may change during the run.
void PopupManager::UseIncomingAdsSeconds(std::function<float()> seconds) {
  state->incomingAdsSeconds = std::move(seconds);
}

void PopupManager::ShowPopup(Popup* popup, Callback onShown, Callback onClosed) {
  if (Instance() == nullptr) return;
  // ShowRate, ShowFeedback, ShowDailyReward and ShowTutorialEnding pass their slot on without
  // testing it and rely on this check.
  if (popup == nullptr) {
    Log::Error("ShowPopup: target is null");
    return;
  }
  GameSystem::Log(fmt::format("ShowPopup:{}:{}", popup->GetNode().Name(), popup->GetNode().Name()),
                  LogLevel::Debug);
  // This settles only the drawing order; Show registers the pop-up for the back key.
  popup->GetNode().BringToFront();
  popup->Show(std::move(onShown), std::move(onClosed));
}

void PopupManager::ShowNoticeWithTranslation(const std::string& titleKey,
                                             const std::string& messageKey, Callback onClosed) {
  ShowNotice(true, titleKey, messageKey, std::move(onClosed));
}

void PopupManager::ShowErrorWithTranslation(const std::string& titleKey,
                                            const std::string& messageKey, Callback onClosed) {
  ShowNotice(true, titleKey, messageKey, std::move(onClosed));
}

void PopupManager::ShowNoticeWithoutTranslation(const std::string& title,
                                                const std::string& message, Callback onClosed) {
  ShowNotice(false, title, message, std::move(onClosed));
}

void PopupManager::ShowErrorWithoutTranslation(const std::string& title, const std::string& message,
                                               Callback onClosed) {
  ShowNoticeWithoutTranslation(title, message, std::move(onClosed));
}

void PopupManager::ShowConfirmWithTranslation(const std::string& titleKey,
                                              const std::string& messageKey, Callback onConfirm,
                                              Callback onClosed) {
  ShowConfirm(true, titleKey, messageKey, std::move(onConfirm), std::move(onClosed));
}

void PopupManager::ShowConfirmWithoutTranslation(const std::string& title,
                                                 const std::string& message, Callback onConfirm,
                                                 Callback onClosed) {
  ShowConfirm(false, title, message, std::move(onConfirm), std::move(onClosed));
}

void PopupManager::ShowRate(Callback onClosed) {
  if (Popups* slots = Slots()) ShowPopup(slots->ratePopup.Get(), {}, std::move(onClosed));
}

void PopupManager::ShowFeedback(Callback onClosed) {
  if (Popups* slots = Slots()) ShowPopup(slots->feebackPopup.Get(), {}, std::move(onClosed));
}

SongPopup* PopupManager::ShowDownload(const SongInfo& song, Callback onClosed) {
  Popups* slots = Slots();
  // Null tells the caller that no download is on screen, and `onClosed` will not run.
  if (slots == nullptr || !slots->downloadPopup) return nullptr;
  slots->downloadPopup->SetData(song);
  ShowPopup(slots->downloadPopup.Get(), {}, std::move(onClosed));
  return slots->downloadPopup.Get();
}

void PopupManager::HideDownload() {
  Popups* slots = Slots();
  // Without an argument, Popup's Hide runs the `onClosed` that was given to ShowDownload.
  if (slots != nullptr && slots->downloadPopup) slots->downloadPopup->Hide();
}

MessagePopup* PopupManager::ShowDownloadGeneral(const std::string& title,
                                                const std::string& message) {
  Popups* slots = Slots();
  if (slots == nullptr || !slots->downloadPopupGeneral) return nullptr;
  slots->downloadPopupGeneral->SetData(title, message);
  ShowPopup(slots->downloadPopupGeneral.Get(), {}, {});
  return slots->downloadPopupGeneral.Get();
}

void PopupManager::HideDownloadGeneral(Callback onHideFinish) {
  Popups* slots = Slots();
  if (slots != nullptr && slots->downloadPopupGeneral) {
    // This callback takes the place of the one from Show for this hide. It runs when the pop-up
    // has gone, or at once if it was not showing.
    slots->downloadPopupGeneral->Popup::Hide(std::move(onHideFinish));
  } else if (onHideFinish) {
    // A caller that waits for the end of the hide must go on even when there is nothing to hide.
    onHideFinish();
  }
}

LoadingPopup* PopupManager::ShowLoading(Callback onAppear) {
  Popups* slots = Slots();
  if (slots == nullptr || !slots->loadingPopup) return nullptr;
  ShowPopup(slots->loadingPopup.Get(), std::move(onAppear), {});
  // The pop-up is reused, so its bar may still stand where the last load left it. `onAppear` runs
  // only after the appearing time, so this reset comes before any progress that it reports.
  slots->loadingPopup->SetProgress(0);
  return slots->loadingPopup.Get();
}

void PopupManager::ShowDailyReward(Callback onClosed) {
  Popups* slots = Slots();
  if (slots == nullptr) {
    GameSystem::Log("Instance is null", LogLevel::Error);
    return;
  }
  ShowPopup(slots->dailyRewardPopup.Get(), {}, std::move(onClosed));
}

bool PopupManager::HasDailyReward() {
  const Popups* slots = Slots();
  return slots != nullptr && slots->dailyRewardPopup;
}

void PopupManager::ShowTutorialEnding(Callback onComplete) {
  // The callback goes in as `onShown`, so it does not wait for the pop-up to close.
  if (Popups* slots = Slots()) ShowPopup(slots->tutorialEnding.Get(), std::move(onComplete), {});
}

void PopupManager::ShowIncomingAds(Callback onComplete) {
  const float seconds = state->incomingAdsSeconds();
  // 0.9 seconds gives no notice at all; 1 second is the shortest one.
  if (seconds < 1) {
    if (onComplete) onComplete();
    return;
  }
  PopupManager* manager = Instance();
  if (manager == nullptr || !manager->popups.incomingAds) {
    // The notice is only a courtesy: the advertisement comes all the same.
    if (onComplete) onComplete();
    return;
  }
  // With a setting of 8 the notice stays 5 seconds before `onComplete` runs and goes at 6; with 3
  // it runs at 3 and the notice goes at 4.
  manager->StartRoutine(IncomingAds(manager->popups.incomingAds,
                                    std::min(seconds, kMostIncomingAdsSeconds),
                                    std::move(onComplete)));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
Routine PopupManager::IncomingAds(Ref<Node> notice, float seconds, Callback onComplete) {
  notice->SetActive(true);
  notice->BringToFront();
  co_await RealSeconds(seconds);
  if (onComplete) onComplete();
  co_await RealSeconds(kIncomingAdsLingerSeconds);
  // The node may have been destroyed during the waits, so the Ref is tested again.
  if (notice) notice->SetActive(false);
}

}  // namespace purrlo::core
