/*
 * Answers the game's requests for advertisements with nodes of its own, and posts each step to
 * Ads. Load marks a format as ready, and Show needs that mark. Showing a card uses the mark up, so
 * the format has to be loaded again, while a banner keeps its mark.
 */
#include "screens/promotions/house_promotions.h"

#include "engine/outside/ads.h"
#include "engine/scene/scenes.h"
#include "screens/promotions/promotion_layout.h"

namespace purrlo::screens {

void HousePromotions::Initialize(const std::string& /*appKey*/) {
  Ads::PostInitialized();
}

// There is always one at hand.
void HousePromotions::Load(AdFormat format) {
  ready_.insert(format);
  Ads::Post(format, AdStep::Loaded);
}

void HousePromotions::Show(AdFormat format) {
  const bool isCardShowing = card_ && !card_->IsClosed();
  // One card at a time, though a banner may join it. A refusal leaves the format ready for a later
  // Show.
  if (!IsReady(format) || (format != AdFormat::Banner && isCardShowing)) {
    Ads::Post(format, AdStep::ShowFailed);
    return;
  }
  if (format == AdFormat::Banner) {
    ShowBanner();
  } else {
    ShowCard(format);
  }
}

void HousePromotions::HideBanner() {
  // Only switched off, so that ShowBanner can bring the same strip back.
  if (banner_) banner_->SetActive(false);
}

Node& HousePromotions::Stage() {
  if (!stage_) stage_ = Spawn(BuildPromotionStage, Scenes::Root());
  return *stage_;
}

void HousePromotions::ShowCard(AdFormat format) {
  ready_.erase(format);
  PromotionCard* card = nullptr;
  if (format == AdFormat::Rewarded) {
    RewardedCard& rewarded = Spawn(BuildRewardedCard, Stage(), RewardedCard::kWatchSeconds);
    rewarded.OnRewarded.Listen(rewarded, [] { Ads::Post(AdFormat::Rewarded, AdStep::Rewarded); });
    card = &rewarded;
  } else {
    const auto promotion = static_cast<Promotion>(nextPromotion_);
    // Goes 0, 1, 2 and then 0 again. Rewarded cards do not move it on.
    nextPromotion_ = (nextPromotion_ + 1) % kPromotionCount;
    card = &Spawn(BuildPromotionCard, Stage(), promotion);
  }
  // The format is captured by value, because the card closes long after this function has
  // returned.
  card->OnClosed.Listen(*card, [format] { Ads::Post(format, AdStep::Closed); });
  card_ = *card;

  Ads::Post(format, AdStep::Opened);
  if (format == AdFormat::Interstitial) Ads::Post(format, AdStep::Shown);
}

void HousePromotions::ShowBanner() {
  if (!banner_) banner_ = Spawn(BuildHouseBanner, Stage());
  banner_->SetActive(true);
}

void UseHousePromotions() {
  Ads::Use(std::make_unique<HousePromotions>());
}

}  // namespace purrlo::screens
