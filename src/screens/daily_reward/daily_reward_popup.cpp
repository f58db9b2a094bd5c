/*
 * Keeps the window in step with the daily reward while it is open. UpdateDataFromManager is the
 * hub: it sets the cards, then the status and buttons, then the time, and it runs on showing, when
 * the reward announces a change and when the countdown ends. The cards must be set first, because
 * ChangeButtonStatus looks for the open day in their state. It also leaves the day to be claimed
 * in the preferences, so the button in sight and the stored slot have to change together.
 */
#include "screens/daily_reward/daily_reward_popup.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_system.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "meta/daily_reward/countdown_manager.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/shop/shop_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::screens {
namespace {

using meta::CountdownManager;
using meta::DailyRewardManager;
using services::AdsManager;
using services::AnalyticsManager;

void SelectSlot(int slot) {
  Preferences::SetInt(DailyRewardManager::kSelectedDayKey, slot);
}

bool IsSpecialClaimed() {
  return Preferences::GetFlag(DailyRewardManager::kSpecialClaimedKey) ||
         DailyRewardManager::GetDailyRewardStatus(DailyRewardManager::kSpecialSlot);
}

// Null when there is no id; callers test the result, and a card without a cat to show keeps the
// picture it has.
const meta::CharacterData* CatOf(const std::optional<std::string>& id) {
  return id ? meta::ShopManager::GetCharacterData(*id) : nullptr;
}

}  // namespace

DailyRewardPopup::DailyRewardPopup(const Parts& parts)
    : Popup(parts.window),
      claimCoinBtn_(parts.claimCoinBtn),
      adsBtn_(parts.adsBtn),
      claimCatBtn_(parts.claimCatBtn),
      buttons_(parts.buttons),
      confirmButton_(parts.confirmButton),
      timeLeftText_(parts.timeLeftText),
      countDownTime_(parts.countDownTime),
      statusText_(parts.statusText),
      specialReward_(parts.specialReward),
      iconVideo_(parts.iconVideo),
      iconLoading_(parts.iconLoading) {
  for (std::size_t slot = 0; slot < rewardUIs_.size(); ++slot) {
    rewardUIs_[slot] = *parts.rewardUIs[slot];
  }
}

// Wired at creation rather than at activation, so reopening the window puts no second handler on a
// card.
void DailyRewardPopup::OnCreate() {
  for (const Ref<RewardUI>& card : rewardUIs_) {
    card->onClick.Listen(*this, [this] { OnClaimCoinClicked(); });
  }
}

void DailyRewardPopup::OnActivate() {
  CountdownManager::AddListener(*this);
  // False: the handler reads what was announced without calling the manager's OnTick in the middle
  // of its announcement.
  Follow(DailyRewardManager::OnRewardAvailabilityUpdated, [this] { UpdateDataFromManager(false); });
  Follow(DailyRewardManager::OnSpecialRewardUIUpdated, [this](const std::string& id, bool) {
    if (const meta::CharacterData* cat = CatOf(id)) specialReward_->UpdateCatSkinImage(*cat);
  });
}

void DailyRewardPopup::OnDeactivate() {
  CountdownManager::RemoveListener(*this);
}

void DailyRewardPopup::Show(Callback onShown, Callback onClosed) {
  AnalyticsManager::LogDailyRewardShow();
  isClaiming_ = false;
  UpdateDataFromManager(true);
  // UpdateStatus turns the row of claims on but does not pick among them when something is open;
  // this does, from the card states just set.
  ChangeButtonStatus();
  Popup::Show(std::move(onShown), std::move(onClosed));
  ShowLoading(false);
}

void DailyRewardPopup::Hide() {
  Popup::Hide();
  // A video that has not come yet never will: the day stays open.
  AdsManager::StopAllRoutines();
  // A stopped video sends no answer, so the wait is ended by hand; otherwise the video button
  // would refuse taps at the next showing.
  FinishVideo();
}

void DailyRewardPopup::OnTick() {
  // Kept before ShowTimeLeft overwrites it, to catch the crossing of zero: 400 ms and then -600 ms
  // is the arrival, while -600 ms and then -1600 ms is not.
  const std::chrono::milliseconds before = timeLeft_;
  ShowTimeLeft();
  // The next day has come while the window shows: it opens here too.
  const bool hasCome = before.count() > 0 && timeLeft_.count() <= 0;
  if (hasCome && countDownTime_->IsActiveSelf()) UpdateDataFromManager(true);
}

namespace {

// Whole days are not shown, so anything further back than a day reads as nothing left.
constexpr int kDaysShown = 1;

}  // namespace

void DailyRewardPopup::ShowTimeLeft() {
  const DailyRewardManager* manager = DailyRewardManager::Instance();
  if (manager == nullptr) return;
  const core::TimePoint next = manager->NextUnlockDateTime();
  const core::TimePoint now = DailyRewardManager::TimeNow();
  // A day that was never set lies at the start of time, too far from now to subtract.
  const bool isNear = next > now - std::chrono::hours(kDaysShown * 24);
  // Two hours past gives minus two hours, shown as 02:00:00; thirty hours past gives zero.
  timeLeft_ = isNear ? std::chrono::duration_cast<std::chrono::milliseconds>(next - now)
                     : std::chrono::milliseconds(0);
  UpdateTimeLeft(timeLeft_);
}

// Cuts to whole seconds, then takes each part modulo its range: 93784 seconds are 26 h 3 min 4 s
// and show as 02:03:04, and 999 ms show as 00:00:00.
std::string DailyRewardPopup::FormatTimeLeft(std::chrono::milliseconds timeLeft) {
  using namespace std::chrono;
  const seconds whole = duration_cast<seconds>(timeLeft < 0ms ? -timeLeft : timeLeft);
  const long long hour = duration_cast<hours>(whole).count() % 24;
  const long long minute = duration_cast<minutes>(whole).count() % 60;
  const long long second = whole.count() % 60;
  return fmt::format("{:02}:{:02}:{:02}", hour, minute, second);
}

void DailyRewardPopup::UpdateTimeLeft(std::chrono::milliseconds timeLeft) {
  timeLeftText_->SetText(FormatTimeLeft(timeLeft));
}

void DailyRewardPopup::ShowLoading(bool isLoading) {
  iconLoading_->SetActive(isLoading);
  iconVideo_->SetActive(!isLoading);
}

void DailyRewardPopup::UpdateDataFromManager(bool showDaily) {
  DailyRewardManager* manager = DailyRewardManager::Instance();
  if (manager == nullptr) return;
  DailyRewardManager::SetShowDate();
  // Comes before the cards are read, so what the tick changes shows in the same pass.
  if (showDaily) manager->OnTick();

  for (int slot = 0; slot < static_cast<int>(rewardUIs_.size()); ++slot) {
    RewardUI& card = *rewardUIs_[slot];
    card.Initiate(slot + 1, DailyRewardManager::COIN_REWARDS[slot]);
    // Claimed wins over open, and of the rest the slot at DayProgress can open: with slots 0 and 1
    // claimed and progress at 2, slot 2 is available if the coin claim is, and slot 3 is locked.
    if (DailyRewardManager::GetDailyRewardStatus(slot)) {
      card.ChangeToClaimed();
    } else if (slot == DailyRewardManager::DayProgress() && manager->ClaimCoinAvailable()) {
      card.ChangeToAvailable();
      SelectSlot(slot);
    } else {
      card.ChangeToLocked();
    }
  }
  UpdateSpecialCard();
  UpdateStatus();
  ShowTimeLeft();
}

// Runs after UpdateDataFromManager has checked the manager, which is used unchecked here. The
// cases go in order: an open reward wins over a finished week, and that over a claimed or locked
// fifth day.
void DailyRewardPopup::UpdateSpecialCard() {
  const DailyRewardManager& manager = *DailyRewardManager::Instance();
  SpecialRewardUI& card = *specialReward_;
  if (const meta::CharacterData* cat = CatOf(manager.GetSpecialRewardSkin())) {
    card.UpdateCatSkinImage(*cat);
  }
  if (manager.ClaimSpecialAvailable() && !IsSpecialClaimed()) {
    card.ChangeToAvailable();
    return;
  }
  if (manager.AllRewardsClaimed()) {
    const std::string rewarded = DailyRewardManager::GetRewardedCatSkin();
    if (rewarded != DailyRewardManager::CLAIM_SPECIAL_REWARD_COINS) {
      if (const meta::CharacterData* cat = meta::ShopManager::GetItemDataById(rewarded)) {
        card.UpdateCatSkinImage(*cat);
      }
    }
    card.ChangeToClaimed();
    // Nothing is left to count down to this week.
    CountdownManager::RemoveListener(*this);
    return;
  }
  if (IsSpecialClaimed()) {
    card.ChangeToClaimed();
  } else {
    card.ChangeToLocked();
  }
}

void DailyRewardPopup::UpdateStatus() {
  const DailyRewardManager& manager = *DailyRewardManager::Instance();
  const bool isAllClaimed = manager.AllRewardsClaimed();
  if (manager.ClaimCoinAvailable() || manager.ClaimSpecialAvailable() || isAllClaimed) {
    if (isAllClaimed) {
      core::GameSystem::Log("Status text all claimed.", core::LogLevel::Warning);
      ChangeButtonStatus();
      countDownTime_->SetActive(false);
      return;
    }
    ShowWaiting(false);
    buttons_->SetActive(true);
    confirmButton_->SetActive(false);
    return;
  }
  ChangeButtonStatus();
  // ChangeButtonStatus has just shown and enabled both coin claims in this case. The plain one is
  // now switched off, so this must come after it; the video one stays usable unless an answer is
  // awaited.
  if (!DailyRewardManager::CheckCollectAllRewardToProcessDay()) {
    claimCoinBtn_->SetEnabled(false);
    adsBtn_->SetEnabled(!isWaitingForVideo_);
  }
}

void DailyRewardPopup::ChangeButtonStatus() {
  const DailyRewardManager* manager = DailyRewardManager::Instance();
  if (manager == nullptr) return;
  if (DailyRewardManager::CheckCollectAllRewardToProcessDay()) {
    buttons_->SetActive(false);
    confirmButton_->SetActive(true);
    ShowWaiting(true);
    return;
  }
  ShowWaiting(false);
  buttons_->SetActive(true);
  confirmButton_->SetActive(false);

  // Either the two coin claims or the cat's, never both. With no open card the stored slot stays
  // as it was.
  if (IsSpecialClaimed() || !manager->ClaimSpecialAvailable()) {
    SetButton(*claimCatBtn_, false);
    SetButton(*claimCoinBtn_, true);
    SetButton(*adsBtn_, true);
    const auto open = std::ranges::find_if(rewardUIs_, [](const Ref<RewardUI>& card) {
      return card->GetCurrentRewardUIState() == RewardUI::RewardUIState::Available;
    });
    if (open != rewardUIs_.end()) SelectSlot((*open)->GetDayProcessRewardUI());
  } else {
    SetButton(*claimCoinBtn_, false);
    SetButton(*adsBtn_, false);
    SetButton(*claimCatBtn_, true);
    SelectSlot(DailyRewardManager::kSpecialSlot);
  }
  // The video asked for keeps its button busy until it answers.
  if (isWaitingForVideo_) adsBtn_->SetInteractable(false);
}

// When the week is done the words stay and the time goes; a missing manager counts as a week not
// done.
void DailyRewardPopup::ShowWaiting(bool isWaiting) {
  const DailyRewardManager* manager = DailyRewardManager::Instance();
  const bool isAllClaimed = manager != nullptr && manager->AllRewardsClaimed();
  countDownTime_->SetActive(isWaiting && !isAllClaimed);
  statusText_->SetActive(isWaiting);
}

// Shown and enabled go together: FinishVideo later reads the node's active state to decide whether
// the video button may be tapped.
void DailyRewardPopup::SetButton(core::ButtonExtended& button, bool isShown) {
  button.GetNode().SetActive(isShown);
  button.SetEnabled(isShown);
}

}  // namespace purrlo::screens
