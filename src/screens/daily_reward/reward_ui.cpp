/*
 * Switches one coin day's card between its locked, available and claimed looks, and turns a tap on
 * it into a claim request. Each Change method records the state and then sets the colours, glow,
 * cover and button to suit it, while Initiate fills in the day and the coins whatever the state. A
 * tap leaves the card's slot in Preferences and raises onClick; the card does not mark itself
 * claimed, so that look comes from a separate call to ChangeToClaimed.
 */
#include "screens/daily_reward/reward_ui.h"

#include "core/game_system.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/wallet/currency_manager.h"
#include "screens/kit/pop.h"

namespace purrlo::screens {
namespace {

using meta::DailyRewardManager;

// The coins shrink and spring back past their size as the card pays.
constexpr float kPopFromScale = 0.7f;
constexpr float kPopSeconds = 0.35f;

}  // namespace

RewardUI::RewardUI(const Parts& parts)
    : backgroundColorState_(parts.backgroundColorState),
      titleColor_(parts.titleColor),
      title_(parts.title),
      amount_(parts.amount),
      rewardImage_(parts.rewardImage),
      claimedOverlay_(parts.claimedOverlay),
      effectAutoRotate_(parts.effectAutoRotate),
      button_(parts.button),
      unavailableCover_(parts.unavailableCover),
      claimBurst_(parts.claimBurst),
      dayProcessRewardUI_(parts.dayProcessRewardUI) {
  // The look of a card that nobody has told anything yet.
  ChangeToLocked();
}

void RewardUI::OnCreate() {
  button_->OnClick.Listen(*this, [this](core::ButtonID) { OnClick(); });
}

// dayCount counts from 1, unlike the slot in dayProcessRewardUI_, which counts from 0. The title
// is localized again just when the number differs, so repeating a call with the same day leaves it
// alone.
void RewardUI::Initiate(int dayCount, int rewardAmount) {
  rewardIndex_ = dayCount;
  if (title_->formatNumber != dayCount) {
    title_->formatNumber = dayCount;
    title_->UpdateLocalization();
  }
  amount_->SetText(meta::CurrencyManager::FormatAmount(rewardAmount));
}

// Unlike the other two changes this has no early return: rewardUIState_ already starts as Locked,
// so a guard would make the constructor's call do nothing and leave the card's parts as they were
// built.
void RewardUI::ChangeToLocked() {
  rewardUIState_ = RewardUIState::Locked;
  backgroundColorState_->SetColor(false);
  titleColor_->SetColor(false);
  rewardImage_->SetActive(true);
  amount_->GetNode().SetActive(true);
  claimedOverlay_->SetActive(false);
  ShowGlow(false);
  unavailableCover_->SetActive(true);
  button_->SetInteractable(false);
}

void RewardUI::ChangeToAvailable() {
  if (rewardUIState_ == RewardUIState::Available) return;
  rewardUIState_ = RewardUIState::Available;
  core::GameSystem::Log("Daily reward day " + std::to_string(rewardIndex_) + " is available",
                        core::LogLevel::Debug);
  backgroundColorState_->SetColor(true);
  titleColor_->SetColor(false);
  rewardImage_->SetActive(true);
  amount_->GetNode().SetActive(true);
  claimedOverlay_->SetActive(false);
  ShowGlow(true);
  unavailableCover_->SetActive(false);
  button_->SetInteractable(true);
}

// The coins and the amount are not touched, since the locked and available looks both leave them
// on.
void RewardUI::ChangeToClaimed() {
  if (rewardUIState_ == RewardUIState::Claimed) return;
  rewardUIState_ = RewardUIState::Claimed;
  backgroundColorState_->SetColor(false);
  titleColor_->SetColor(false);
  claimedOverlay_->SetActive(true);
  ShowGlow(false);
  unavailableCover_->SetActive(true);
  button_->SetInteractable(false);
}

void RewardUI::Celebrate() {
  Node& coins = *rewardImage_;
  kit::PopIn(coins, Vec2(kPopFromScale), Vec2(1), kPopSeconds);
  Node& tick = *claimedOverlay_;
  kit::PopIn(tick, Vec2(0), Vec2(1), kPopSeconds);
  claimBurst_->Play();
}

void RewardUI::OnClick() {
  core::SoundManager::PlayClickSfx();
  // Stored before the event goes out, so that a listener reading kSelectedDayKey finds this card's
  // slot and not the one tapped before.
  Preferences::SetInt(DailyRewardManager::kSelectedDayKey, dayProcessRewardUI_);
  onClick.Raise();
}

// The glow stands still, and upright, whenever it is not shown.
void RewardUI::ShowGlow(bool isTurning) {
  Node& glow = effectAutoRotate_->GetNode();
  glow.SetActive(isTurning);
  effectAutoRotate_->rotateVector = isTurning ? kGlowDegreesPerSecond : 0;
  if (!isTurning) glow.SetRotation(0);
}

}  // namespace purrlo::screens
