// The game's own advertisements over the home room: the cards, the banner and the notice that an
// advertisement is coming.

#include "engine/draw/canvas.h"
#include "engine/text/translations.h"
#include "gallery/poster.h"
#include "screens/popups/incoming_ads_layout.h"
#include "screens/promotions/promotion_layout.h"
#include "services/ads/ads_manager.h"

namespace purrlo::gallery {
namespace {

using screens::Promotion;

// Where the shelves stand, as a share of the screen's height.
constexpr float kShelfLine = 0.3f;
constexpr float kSideMiddle = 266;

// The home room with its two cats, on a canvas of its own, and the texts in English.
Node& BuildHome(Node& root) {
  Translations::SetLanguage("English");
  Node& canvas = AddCanvas(root, "Home", {0});
  Node& line = canvas.AddChild("Line");
  line.Rect().Place({0.5f, kShelfLine}, {0, 0}, {0, 0});
  Show(line, {0, 0}, "rooms/default/wall");
  Show(line, {0, 0}, "rooms/default/table");
  AddStillCat(line, {-kSideMiddle, -54}, kBrown, "idle");
  AddStillCat(line, {kSideMiddle, -54}, kPink, "idle");
  return canvas;
}

Page CardPage(std::string name, Promotion promotion) {
  return {std::move(name), [promotion](Node& root) {
            BuildHome(root);
            screens::BuildPromotionCard(screens::BuildPromotionStage(root), promotion);
          }};
}

Page RewardPage(std::string name, float watchSeconds) {
  return {std::move(name), [watchSeconds](Node& root) {
            BuildHome(root);
            screens::BuildRewardedCard(screens::BuildPromotionStage(root), watchSeconds);
          }};
}

void BuildBanner(Node& root) {
  Node& home = BuildHome(root);
  screens::BuildBannerOverlay(home, home.AddChild("TopArea"));
  screens::BuildHouseBanner(screens::BuildPromotionStage(root));
  services::AdsManager::ShowBannerButton();
}

void BuildNotice(Node& root) {
  screens::BuildIncomingAdsNotice(BuildHome(root)).SetActive(true);
}

}  // namespace

void AddPromotionPages(Pages& pages) {
  pages.push_back(CardPage("promotions-songs", Promotion::Songs));
  pages.push_back(CardPage("promotions-shop", Promotion::Shop));
  pages.push_back(CardPage("promotions-tower", Promotion::Tower));
  pages.push_back(RewardPage("promotions-reward", screens::RewardedCard::kWatchSeconds));
  pages.push_back(RewardPage("promotions-reward-ready", 0));
  pages.push_back({"promotions-banner", BuildBanner});
  pages.push_back({"promotions-notice", BuildNotice});
}

}  // namespace purrlo::gallery
