#pragma once

#include "engine/scene/node.h"
#include "screens/promotions/promotion_card.h"
#include "services/ads/banner_ui_overlay.h"

namespace purrlo::screens {

// What the game's own full-screen cards tell of, in the order in which they take turns.
enum class Promotion { Songs, Shop, Tower };
constexpr int kPromotionCount = 3;

// The canvas above everything else, on which the game's own advertisements show.
Node& BuildPromotionStage(Node& root);

PromotionCard& BuildPromotionCard(Node& stage, Promotion promotion);
RewardedCard& BuildRewardedCard(Node& stage, float watchSeconds = RewardedCard::kWatchSeconds);
// A strip at the top of the screen, where a banner would be.
Node& BuildHouseBanner(Node& stage);

// The room that an interface keeps for the banner: a calm strip at the top of `canvas`, below any
// notch, that shows while a banner does. `topArea` is the part of the interface that moves clear
// of a notch meanwhile.
services::BannerUIOverlay& BuildBannerOverlay(Node& canvas, Node& topArea);

}  // namespace purrlo::screens
