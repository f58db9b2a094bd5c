/*
 * Reports clicks on the home menu's buttons, their first showing, and what happens to items in the
 * shop. Menu events raise a counter through TrackCounter and send the count along, while shop
 * events take their figures from GameFacts or the caller. Item events first pass
 * IsReportedPurchase, and the two unlock events then share DescribeUnlock for their common
 * parameters. Everything leaves through LogEvent.
 */
#include <algorithm>
#include <cctype>

#include "core/game_system.h"
#include "engine/base/enum_names.h"
#include "engine/storage/preferences.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/track_counter.h"
#include "services/game_facts.h"

// The events of the home menu's buttons and of the shop.
namespace purrlo::services {
namespace {

using core::ButtonID;
using core::CatIndex;
using core::GameSystem;
using core::ItemUnlockType;
using core::ListItemType;
using core::LogLevel;
using core::ShopItemData;

// The feature that each reported button opens. The skins button and the shop lead to one shop.
constexpr std::pair<ButtonID, const char*> kButtonFeatures[] = {
    {ButtonID::Songs, "song_list"},  {ButtonID::DailyReward, "daily_reward"},
    {ButtonID::SelectSkins, "shop"}, {ButtonID::Building, "building"},
    {ButtonID::Theme, "theme"},      {ButtonID::Shop, "shop"},
};

// Only cats and foods that are bought are reported: not the pieces of the tower, and nothing
// that is given.
bool IsReportedPurchase(const ShopItemData& item) {
  // This test names what is left out, so a new item type would be reported by default. The test of
  // the unlock type below names what is let in, so a new unlock type would not be.
  const bool isCosmetic =
      item.itemType != ListItemType::Decoration && item.itemType != ListItemType::CharacterSlot;
  const bool isBought =
      item.unlockType == ItemUnlockType::Currency || item.unlockType == ItemUnlockType::Ads;
  return isCosmetic && isBought;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // The letter is taken as unsigned char because std::tolower is undefined for negative values
  // other than EOF, which a plain char can hold. "Food" becomes "food".
  std::ranges::transform(lowered, lowered.begin(),
                         [](unsigned char letter) { return std::tolower(letter); });
  return lowered;
}

// "unlock_type", "unlock_value" and, for a cat or a food, "cosmetic_type".
ReportParameters DescribeUnlock(const ShopItemData& item, CatIndex side, int progress) {
  ReportParameters parameters;
  if (item.unlockType == ItemUnlockType::Ads) {
    parameters = {{"unlock_type", "ads"},
                  {"unlock_value", std::to_string(progress) + "/" + std::to_string(item.price)}};
  } else {
    // Every unlock type other than Ads lands here as "coin". That holds because the callers let
    // through only Currency and Ads.
    parameters = {{"unlock_type", "coin"}, {"unlock_value", std::to_string(item.price)}};
  }
  if (item.itemType == ListItemType::Character) {
    // A cat's skin belongs to one side, so without a side the type cannot be named. The event
    // still goes, only without "cosmetic_type".
    if (side == CatIndex::None) {
      GameSystem::Log(
          "Missing cat index param in analytics manager logevent shop_unlock, shop_item_unlock",
          LogLevel::Error);
    } else {
      const bool isRight = side == CatIndex::Right;
      parameters.push_back(
          {"cosmetic_type", isRight ? "character_unlock_right" : "character_unlock_left"});
    }
  } else if (item.itemType == ListItemType::Food) {
    parameters.push_back({"cosmetic_type", "food_unlock"});
  }
  parameters.push_back({"item_id", item.id});
  return parameters;
}

}  // namespace

std::string AnalyticsManager::GetButtonIdForEvents(ButtonID button) {
  // Searches the table by the button alone. The table has one row for each button, while two
  // buttons may share a feature.
  const auto* found =
      std::ranges::find(kButtonFeatures, button, &std::pair<ButtonID, const char*>::first);
  // The empty text is the sign for "not reported" that LogButtonClick checks.
  return found != std::end(kButtonFeatures) ? found->second : "";
}

void AnalyticsManager::LogButtonClick(ButtonID button) {
  const std::string feature = GetButtonIdForEvents(button);
  // Leaves before the counter is raised, so clicks on buttons without a feature do not add to the
  // count.
  if (feature.empty()) {
    GameSystem::Log(
        "Analytics Manager Fail to send All-Meta events, Null string for button id here",
        LogLevel::Error);
    return;
  }
  const int count = TrackCounter::OnCounter(AllMetaEvent::button_click);
  LogEvent(NameOf(AllMetaEvent::button_click),
           {{"int_accumulated_count", count}, {"feature", feature}});
}

void AnalyticsManager::LogHeartClick() {
  const int count = TrackCounter::OnCounter(AllMetaEvent::heart_click);
  LogEvent(NameOf(AllMetaEvent::heart_click), {{"int_accumulated_count", count}});
}

void AnalyticsManager::LogButtonShow(ButtonShowFeature feature) {
  const std::string featureName(NameOf(feature));
  // Each feature has a flag of its own, such as "button_show.shop", so introducing one does not
  // silence the others.
  const std::string shownFlag = std::string(NameOf(AllMetaEvent::button_show)) + "." + featureName;
  // Repeats stop here, before the counter, so showing the same button again does not raise the
  // count.
  if (Preferences::GetInt(shownFlag) != 0) return;
  // The flag is set and saved before the event is sent, so a call made while it is being sent
  // would already find it.
  Preferences::SetInt(shownFlag, 1);
  Preferences::Save();
  const int count = TrackCounter::OnCounter(AllMetaEvent::button_show);
  LogEvent(NameOf(AllMetaEvent::button_show),
           {{"int_accumulated_count", count}, {"feature", featureName}});
}

// For an item that costs 5 videos, a progression of 2 is reported as "2/5" and -1 as "5/5". For an
// item bought with coins the progression is not used, and the value is the price alone.
void AnalyticsManager::SendEventOnShopItemUnlock(const ShopItemData& item, CatIndex side,
                                                 int currentProgression) {
  if (!IsReportedPurchase(item)) return;
  // An item bought outright has all its videos.
  const int progress = currentProgression == -1 ? item.price : currentProgression;
  ReportParameters parameters = DescribeUnlock(item, side, progress);
  // This count comes from the game's own record of bought items and not from TrackCounter. Whether
  // it includes this item depends on whether the caller recorded the purchase before reporting it.
  parameters.push_back({"int_accumulated_count", GameFacts::Current().BoughtCosmeticCount()});
  LogEvent(NameOf(CosmeticShopEvent::shop_unlock), parameters);
}

void AnalyticsManager::SendEventOnShopItemUnlockFailed(const ShopItemData& item, CatIndex side) {
  if (!IsReportedPurchase(item)) return;
  GameFacts& facts = GameFacts::Current();
  // The caller passes no progress here, so the videos watched so far are looked up.
  ReportParameters parameters = DescribeUnlock(item, side, facts.ItemProgression(item));
  // The balance is read when the failure is reported, so it should be reported before anything
  // else changes the coins.
  parameters.push_back({"int_current_coin_value", facts.CoinBalance()});
  LogEvent(NameOf(CosmeticShopEvent::shop_unlock_failed), parameters);
}

void AnalyticsManager::SendEventOnShopItemPreview(const ShopItemData& item) {
  if (!IsReportedPurchase(item)) return;
  // Ownership is looked up at the moment of the preview, so the same item is "locked" before it is
  // bought and "unlocked" afterwards.
  const bool isOwned = GameFacts::Current().IsItemOwned(item);
  LogEvent(NameOf(CosmeticShopEvent::shop_preview), {
                                                        {"status", isOwned ? "unlocked" : "locked"},
                                                        {"type", Lowered(NameOf(item.itemType))},
                                                        {"item_id", item.id},
                                                    });
}

void AnalyticsManager::LogShopClickEvent(std::string_view tab) {
  // Sent on every call, without a counter or a filter, and with the tab's name just as the caller
  // gave it.
  LogEvent(NameOf(CosmeticShopEvent::shop_click), {{"tab", std::string(tab)}});
}

}  // namespace purrlo::services
