#pragma once

#include <set>

#include "engine/base/ref.h"
#include "engine/outside/ad_provider.h"
#include "engine/scene/node.h"
#include "screens/promotions/promotion_card.h"

namespace purrlo::screens {

// The advertising provider that shows the game's own promotions: full-screen cards that tell of
// its songs, its shop and its tower, a card that rewards watching it to the end, and a banner
// strip. They are drawn above everything else, and answer as any provider does. They earn nothing.
class HousePromotions : public AdProvider {
 public:
  std::string Name() const override { return "house"; }
  void Initialize(const std::string& appKey) override;
  void Load(AdFormat format) override;
  bool IsReady(AdFormat format) const override { return ready_.contains(format); }
  void Show(AdFormat format) override;
  void HideBanner() override;

 private:
  Node& Stage();
  void ShowCard(AdFormat format);
  void ShowBanner();

  std::set<AdFormat> ready_;
  Ref<Node> stage_;
  Ref<Node> banner_;
  Ref<PromotionCard> card_;
  // The promotion that the next interstitial tells of.
  int nextPromotion_ = 0;
};

// Makes the game's own promotions the advertising provider, for the rest of the run.
void UseHousePromotions();

}  // namespace purrlo::screens
