/*
 * Checks the reports on menu buttons, the shop, the tower and daily rewards: which actions are
 * reported at all, and how prices and progress are written. Items are built by Item, and what the
 * player owns, has paid or has bought comes from the fake facts. Counts and reports pile up within
 * a test, so expected counts depend on the order of the calls.
 */
#include <gmock/gmock.h>

#include "engine/base/enum_names.h"
#include "engine/storage/preferences.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_test.h"
#include "services/analytics/track_counter.h"

namespace purrlo::test {
namespace {

using core::ButtonID;
using core::CatIndex;
using core::ItemUnlockType;
using core::ListItemType;
using core::ShopItemData;
using services::AllMetaEvent;
using services::AnalyticsManager;
using services::ButtonShowFeature;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// For items unlocked by ads the price is the number after the slash, so the default of 3 gives
// values such as \"1/3\".
ShopItemData Item(ListItemType type, ItemUnlockType unlockType, int price = 3) {
  ShopItemData item;
  item.id = "Black_Cat";
  item.itemType = type;
  item.unlockType = unlockType;
  item.price = price;
  return item;
}

TEST_F(AnalyticsTest, AButtonClickNamesTheFeatureItOpensAndOthersAreNotCounted) {
  const std::map<ButtonID, std::string> features = {
      {ButtonID::Songs, "song_list"},  {ButtonID::DailyReward, "daily_reward"},
      {ButtonID::SelectSkins, "shop"}, {ButtonID::Building, "building"},
      {ButtonID::Theme, "theme"},      {ButtonID::Shop, "shop"},
  };
  // Runs over the whole enum, so a button that gains a feature name fails here until it is added
  // to the map. Buttons outside the map must give an empty name.
  for (const ButtonID button : ValuesOf<ButtonID>()) {
    const auto found = features.find(button);
    EXPECT_EQ(AnalyticsManager::GetButtonIdForEvents(button),
              found != features.end() ? found->second : "")
        << NameOf(button);
  }

  // Settings has no feature name, so the click is dropped before it is counted. That is why the
  // next click, on SelectSkins, is number 1.
  AnalyticsManager::LogButtonClick(ButtonID::Settings);
  EXPECT_THAT(Reports(), IsEmpty());
  EXPECT_EQ(services::TrackCounter::GetCounter(AllMetaEvent::button_click), 0);
  EXPECT_THAT(engine.LogLines(),
              Contains("Analytics Manager Fail to send All-Meta events, Null string for button "
                       "id here"));

  AnalyticsManager::LogButtonClick(ButtonID::SelectSkins);
  EXPECT_EQ(ParametersOf("button_click"),
            Parameters::parse(R"({"accumulated_count": 1, "feature": "shop"})"));
}

TEST_F(AnalyticsTest, EachButtonIsIntroducedOncePerInstall) {
  AnalyticsManager::LogButtonShow(ButtonShowFeature::shop);
  AnalyticsManager::LogButtonShow(ButtonShowFeature::shop);
  // The count is shared by the features and covers just what was sent: the repeated shop was left
  // out, so daily_reward is number 2. The mark for having been shown is kept for each feature, as
  // in button_show.shop.
  AnalyticsManager::LogButtonShow(ButtonShowFeature::daily_reward);

  EXPECT_THAT(EventNames(), ElementsAre("button_show", "button_show"));
  EXPECT_EQ(ParametersOf("button_show"),
            Parameters::parse(R"({"accumulated_count": 2, "feature": "daily_reward"})"));
  EXPECT_EQ(Preferences::GetInt("button_show.shop"), 1);
}

TEST_F(AnalyticsTest, TheShopReportsOnlyCatsAndFoodsThatAreBought) {
  // Item type and unlock type must both fit. A decoration is left out even when bought with coins,
  // and a character is left out when it is free or earned by progression.
  const std::pair<ShopItemData, bool> cases[] = {
      {Item(ListItemType::Character, ItemUnlockType::Currency), true},
      {Item(ListItemType::Food, ItemUnlockType::Ads), true},
      {Item(ListItemType::Theme, ItemUnlockType::Ads), true},
      {Item(ListItemType::Decoration, ItemUnlockType::Currency), false},
      {Item(ListItemType::CharacterSlot, ItemUnlockType::Ads), false},
      {Item(ListItemType::Character, ItemUnlockType::Free), false},
      {Item(ListItemType::Character, ItemUnlockType::Progression), false},
      {Item(ListItemType::Food, ItemUnlockType::NotAvailable), false},
      {Item(ListItemType::Character, ItemUnlockType::DailyReward), false},
      {Item(ListItemType::Theme, ItemUnlockType::RoomReward), false},
  };
  for (const auto& [item, isReported] : cases) {
    // Reports from earlier cases stay in the file, so the growth is measured. The three calls
    // below must add three reports or none.
    const std::size_t before = Reports().size();
    AnalyticsManager::SendEventOnShopItemUnlock(item, CatIndex::Left, -1);
    AnalyticsManager::SendEventOnShopItemUnlockFailed(item, CatIndex::Left);
    AnalyticsManager::SendEventOnShopItemPreview(item);
    EXPECT_EQ(Reports().size() - before, isReported ? 3 : 0)
        << NameOf(item.itemType) << " " << NameOf(item.unlockType);
  }
}

TEST_F(AnalyticsTest, AShopUnlockTellsHowFarTheItemWasPaidForAndForWhichCat) {
  // The shop's accumulated_count is this number from the game facts, not a count of unlock
  // reports.
  facts.boughtCosmetics = 5;
  facts.itemProgression = 1;
  facts.coins = 40;

  // A progress of -1 stands for fully paid: the value is \"3/3\" although the facts say 1. The
  // side of the cat becomes part of cosmetic_type.
  AnalyticsManager::SendEventOnShopItemUnlock(Item(ListItemType::Character, ItemUnlockType::Ads),
                                              CatIndex::Right, -1);
  EXPECT_EQ(ParametersOf("shop_unlock"), Parameters::parse(R"({
      "unlock_type": "ads", "unlock_value": "3/3", "cosmetic_type": "character_unlock_right",
      "item_id": "Black_Cat", "accumulated_count": 5})"));

  // A progress that is given is used as it is, hence \"2/3\". Food belongs to no side, so
  // CatIndex::None still yields a plain food_unlock.
  AnalyticsManager::SendEventOnShopItemUnlock(Item(ListItemType::Food, ItemUnlockType::Ads),
                                              CatIndex::None, 2);
  EXPECT_EQ(ParametersOf("shop_unlock")["unlock_value"], "2/3");
  EXPECT_EQ(ParametersOf("shop_unlock")["cosmetic_type"], "food_unlock");

  // With coins the value is the bare price, and the balance of 40 is sent beside it. A cat without
  // a side is still reported, but cosmetic_type is dropped and the log says so.
  AnalyticsManager::SendEventOnShopItemUnlockFailed(
      Item(ListItemType::Character, ItemUnlockType::Currency, 500), CatIndex::None);
  EXPECT_EQ(ParametersOf("shop_unlock_failed"), Parameters::parse(R"({
      "unlock_type": "coin", "unlock_value": "500", "item_id": "Black_Cat",
      "current_coin_value": 40})"));
  EXPECT_THAT(engine.LogLines(), Contains("Missing cat index param in analytics manager logevent "
                                          "shop_unlock, shop_item_unlock"));

  // A failed unlock is given no progress, so it takes the 1 from the facts.
  AnalyticsManager::SendEventOnShopItemUnlockFailed(
      Item(ListItemType::Character, ItemUnlockType::Ads), CatIndex::Left);
  EXPECT_EQ(ParametersOf("shop_unlock_failed")["unlock_value"], "1/3");

  facts.isOwned = true;
  AnalyticsManager::SendEventOnShopItemPreview(Item(ListItemType::Food, ItemUnlockType::Ads));
  EXPECT_EQ(ParametersOf("shop_preview"),
            Parameters::parse(R"({"status": "unlocked", "type": "food", "item_id": "Black_Cat"})"));
}

TEST_F(AnalyticsTest, ATowerUnlockNamesItsPriceUnlessItIsOfAKindTheTowerDoesNotSell) {
  // The price comes before the progress in the arguments but after it in the value: 5 and 2 give
  // \"2/5\". The tower writes \"ad\" where the shop writes \"ads\".
  AnalyticsManager::LogBuildingFurnitureUnlock("Kitchen", "Sofa", "sofa_1", ItemUnlockType::Ads, 5,
                                               2);
  EXPECT_EQ(ParametersOf("building_furniture_unlock"), Parameters::parse(R"({
      "accumulated_count": 1, "room_name": "Kitchen", "furniture_name": "Sofa",
      "furniture_id": "sofa_1", "unlock_type": "ad", "unlock_value": "2/5"})"));

  // Characters are counted apart from furniture, so this is number 1 again. A free unlock has the
  // plain value \"0\", without a slash.
  AnalyticsManager::LogBuildingCharacterUnlock("Kitchen", "Chef_Cat", ItemUnlockType::Free, 0, 0);
  EXPECT_EQ(ParametersOf("building_character_unlock"), Parameters::parse(R"({
      "accumulated_count": 1, "room_name": "Kitchen", "character_id": "Chef_Cat",
      "unlock_type": "free", "unlock_value": "0"})"));

  // The report still goes out and is counted as number 2; just the type and value of the unlock
  // are missing, and the log notes it.
  AnalyticsManager::LogBuildingCharacterUnlock("Kitchen", "Chef_Cat", ItemUnlockType::Progression,
                                               4, 1);
  EXPECT_EQ(ParametersOf("building_character_unlock"), Parameters::parse(R"({
      "accumulated_count": 2, "room_name": "Kitchen", "character_id": "Chef_Cat"})"));
  EXPECT_THAT(engine.LogLines(), Contains("LogEvent: possible wrong data here. (Null?)"));
}

TEST_F(AnalyticsTest, ADailyRewardSendsItsTypeAndValueOnlyWhenItHasThem) {
  // Called without a type or value, so the exact comparison below allows nothing but the count.
  AnalyticsManager::LogDailyRewardShow();
  AnalyticsManager::LogDailyRewardClaim("coin", "500");

  EXPECT_EQ(ParametersOf("daily_reward_show"), Parameters::parse(R"({"accumulated_count": 1})"));
  EXPECT_EQ(ParametersOf("daily_reward_claim"),
            Parameters::parse(R"({"accumulated_count": 1, "type": "coin", "value": "500"})"));
}

}  // namespace
}  // namespace purrlo::test
