/*
 * Shows the fifth day as either a cat or a pile of coins, a choice asked of DailyRewardManager
 * each time and not stored here. UpdateRewardUI switches between the two halves of the card; it
 * runs on activation, on the manager's updates and from within other methods, so the card follows
 * a choice that changes while it is open. UpdateCatSkinImage supplies the cat, and the Change
 * methods lay the locked, available or claimed look over the card.
 */
#include "screens/daily_reward/special_reward_ui.h"

#include "engine/scene/node.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/shop/shop_manager.h"
#include "screens/kit/pop.h"

namespace purrlo::screens {
namespace {

using meta::DailyRewardManager;

constexpr float kPopFromScale = 0.6f;
constexpr float kPopSeconds = 0.4f;

}  // namespace

SpecialRewardUI::SpecialRewardUI(const Parts& parts)
    : title_(parts.title),
      description_(parts.description),
      background_(parts.background),
      catUI_(parts.catUI),
      catImage_(parts.catImage),
      catLocked_(parts.catLocked),
      coinUI_(parts.coinUI),
      effectCat_(parts.effectCat),
      effectCoin_(parts.effectCoin),
      tick_(parts.tick),
      character_(parts.character),
      shadow_(parts.shadow),
      buttonSpecialReward_(parts.buttonSpecialReward),
      claimBurst_(parts.claimBurst),
      activeSpecialRewardImage_(parts.catImage.GetNode()) {}

void SpecialRewardUI::OnActivate() {
  UpdateRewardUI();
  Follow(DailyRewardManager::OnSpecialRewardUpdated, [this] { UpdateRewardUI(); });
}

bool SpecialRewardUI::GivesCoins() const {
  const DailyRewardManager* manager = DailyRewardManager::Instance();
  return manager != nullptr && manager->UseDefaultCoinForSpecialReward();
}

void SpecialRewardUI::UpdateRewardUI() {
  const bool givesCoins = GivesCoins();
  buttonSpecialReward_->ShowIconMeow(!givesCoins);
  coinUI_->SetActive(givesCoins);
  catUI_->SetActive(!givesCoins);
  if (!givesCoins) {
    activeSpecialRewardImage_ = catImage_->GetNode();
    return;
  }
  activeSpecialRewardImage_ = *coinUI_;
  // The number goes in before the key is dealt with, so that the text is formatted with it. When
  // the key is already the coins' one, the title is asked to format itself again.
  title_->formatNumber = DailyRewardManager::COIN_SPECIAL_REWARD_AMOUNT;
  if (title_->Key() == kCoinsTitleKey) {
    title_->UpdateLocalization();
  } else {
    title_->SetKey(std::string(kCoinsTitleKey));
  }
}

// Keeps a pointer to characterData, not a copy, so the data must outlive its use by this card.
// UpdateRewardUI comes last because, when coins are given, it puts the coins title over the cat's
// name just set.
void SpecialRewardUI::UpdateCatSkinImage(const meta::CharacterData& characterData) {
  cat_ = &characterData;
  catImage_->sprite = Sprite(characterData.previewImage);
  catLocked_->sprite = Sprite(characterData.previewLocked);
  title_->SetTextLocalized(characterData.title);
  UpdateRewardUI();
}

// Has no early return, as state_ starts out Locked and the first call must still set the look.
void SpecialRewardUI::ChangeToLocked() {
  state_ = State::Locked;
  background_->SetColor(false);
  UpdateRewardUI();
  catLocked_->GetNode().SetActive(true);
  shadow_->SetActive(true);
  character_->GetNode().SetActive(false);
  catImage_->GetNode().SetActive(false);
  effectCat_->SetActive(false);
  effectCoin_->SetActive(false);
  tick_->SetActive(false);
  SetDescription(kUnavailableKey);
}

void SpecialRewardUI::ChangeToAvailable() {
  if (state_ == State::Available) return;
  state_ = State::Available;
  UpdateRewardUI();
  background_->SetColor(true);
  catLocked_->GetNode().SetActive(false);
  catImage_->GetNode().SetActive(true);
  character_->GetNode().SetActive(false);
  shadow_->SetActive(true);
  effectCat_->SetActive(true);
  effectCoin_->SetActive(true);
  tick_->SetActive(false);
  SetDescription(kAvailableKey);
}

void SpecialRewardUI::ChangeToClaimed() {
  if (state_ == State::Claimed) return;
  state_ = State::Claimed;
  background_->SetColor(false);
  tick_->SetActive(true);
  SetDescription(kClaimedKey);
  if (GivesCoins()) {
    effectCoin_->SetActive(false);
    UpdateRewardUI();
    return;
  }
  catLocked_->GetNode().SetActive(false);
  catImage_->GetNode().SetActive(false);
  effectCat_->SetActive(false);
  // The cat that the card showed is the one given, whatever the manager offers next.
  const meta::CharacterData* cat = cat_;
  // No cat was handed to the card, so the manager's current skin is looked up by its id. If that
  // yields nothing either, cat stays null and the character is hidden below.
  if (cat == nullptr) {
    const DailyRewardManager* manager = DailyRewardManager::Instance();
    const std::optional<std::string> id =
        manager != nullptr ? manager->GetSpecialRewardSkin() : std::nullopt;
    if (id) cat = meta::ShopManager::GetCharacterData(*id);
  }
  gameplay::CharacterAnimation& character = *character_;
  character.GetNode().SetActive(cat != nullptr);
  if (cat != nullptr && character.SetSkin(*cat)) character.IdleStart();
}

void SpecialRewardUI::Celebrate() {
  // In the cat's case this belongs after ChangeToClaimed, since the character is hidden in the
  // locked and available looks.
  Node& reward = GivesCoins() ? *coinUI_ : character_->GetNode();
  kit::PopIn(reward, Vec2(kPopFromScale), Vec2(1), kPopSeconds);
  Node& tick = *tick_;
  kit::PopIn(tick, Vec2(0), Vec2(1), kPopSeconds);
  claimBurst_->Play();
}

void SpecialRewardUI::SetDescription(std::string_view key) {
  description_->ChangeTranslationKey(std::string(key), false);
}

}  // namespace purrlo::screens
