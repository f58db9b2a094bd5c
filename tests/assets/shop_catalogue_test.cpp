/*
 * Checks the shop's catalogues of cats, foods and rooms as a whole: that ids, names and looks
 * agree, that sounds and translations exist, and that the ways of unlocking and the prices suit a
 * new player. The fixture initialises both managers, whose static catalogues the tests then read.
 * Several tests compare a catalogue with a second source, such as an enum or a Json file, so an
 * entry added to one side alone fails.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/system/resources.h"
#include "engine/text/translations.h"
#include "meta/shop/shop_manager.h"
#include "meta/themes/theme_manager.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::ItemUnlockType;
using meta::BackgroundTheme;
using meta::ShopManager;
using meta::ThemeManager;
using testing::ElementsAreArray;

// What a first song pays: about 100 notes at 3 points, and the long notes' steps on top.
constexpr int kFirstSongCoins = 350;
// Together with the pay above this allows 3 * 350 = 1050 coins for each new item.
constexpr int kSongsPerNewItem = 3;

// The catalogues as the game reads them: every cat, food and room that they name has its look,
// or reading them throws.
class ShopCatalogue : public testing::Test {
 protected:
  // Members are built before this body runs, so the engine already stands when the managers read
  // their data.
  ShopCatalogue() {
    ShopManager::Initialize();
    ThemeManager::Initialize();
  }

  // Puts the three kinds into one list through their common base. The pointers are borrowed from
  // the catalogues, and nothing here owns the items.
  static std::vector<const core::ShopItemData*> AllItems() {
    std::vector<const core::ShopItemData*> items;
    for (const auto& cat : ShopManager::Characters()) items.push_back(cat.get());
    for (const auto& food : ShopManager::Foods()) items.push_back(&food);
    for (const auto& theme : ThemeManager::ListThemeData()) items.push_back(&theme);
    return items;
  }

  TestEngine engine;
};

TEST_F(ShopCatalogue, HoldsEveryCatOfTheDisplayOrderOnceAndNothingElse) {
  std::vector<std::string> ids;
  for (const auto& cat : ShopManager::Characters()) ids.push_back(cat->id);
  EXPECT_THAT(ids, ElementsAreArray(ShopManager::characterOrdering()));

  std::vector<std::string> looks;
  const Json catLooks = Json::parse(Resources::Read("Json/CatLooks.json"));
  for (const Json& look : catLooks.at("cats")) {
    looks.push_back(look.at("id"));
  }
  // The order of the cats was checked above, and the looks may be listed in another. Sorting both
  // leaves the contents to compare, and since vectors keep repeats, a look given twice fails.
  std::ranges::sort(looks);
  std::ranges::sort(ids);
  EXPECT_EQ(ids, looks);
  EXPECT_THAT(engine.LogLines(), testing::Not(testing::Contains(testing::HasSubstr("not found:"))));
}

TEST_F(ShopCatalogue, EachKindHasUniqueIdsAndTheNamesOfItsLooks) {
  std::set<std::string> foods;
  for (const auto& food : ShopManager::Foods()) {
    EXPECT_TRUE(foods.insert(food.id).second) << food.id;
    // The name of the enum value doubles as the key of the food's note theme, so renaming either
    // one alone breaks the pair.
    EXPECT_EQ(NameOf(food.name), food.noteThemeData);
  }
  EXPECT_EQ(foods.size(), 8u);

  std::vector<std::string> themes;
  for (const auto& theme : ThemeManager::ListThemeData()) {
    EXPECT_EQ(NameOf(theme.name), theme.id);
    themes.push_back(theme.id);
  }
  std::vector<std::string> rooms;
  for (const BackgroundTheme theme : ValuesOf<BackgroundTheme>()) {
    rooms.emplace_back(NameOf(theme));
  }
  // Comparing whole lists also fixes the order: the themes must follow the enum, with none missing
  // and none repeated.
  EXPECT_EQ(themes, rooms);
}

// A name that leads nowhere fails quietly in play: a cat without its meow, a room that shows its
// key.
TEST_F(ShopCatalogue, TheMeowsAndWordsThatItemsNameArePackaged) {
  Translations::SetLanguage("English");
  for (const auto& cat : ShopManager::Characters()) {
    EXPECT_FALSE(cat->sound.empty()) << cat->id;
    EXPECT_TRUE(Resources::Exists(cat->sound)) << cat->id << ": " << cat->sound;
  }
  for (const auto& theme : ThemeManager::ListThemeData()) {
    EXPECT_NE(Translations::Find(theme.localizedKey), nullptr) << theme.id;
  }
}

TEST_F(ShopCatalogue, UsesEveryWayOfUnlockingWithRoomsAsTheTowersRewards) {
  std::set<ItemUnlockType> used;
  for (const core::ShopItemData* item : AllItems()) used.insert(item->unlockType);
  // The set holds distinct values, so equal sizes mean that each way of unlocking is used by at
  // least one item.
  EXPECT_EQ(used.size(), ValuesOf<ItemUnlockType>().size());

  const auto cats = [](ItemUnlockType type) {
    return std::ranges::count(ShopManager::Characters(), type,
                              [](const auto& cat) { return cat->unlockType; });
  };
  EXPECT_GE(cats(ItemUnlockType::DailyReward), 3);
  EXPECT_GE(cats(ItemUnlockType::Progression), 3);
  // The two cats of the loading screen belong to every player.
  EXPECT_EQ(ShopManager::Characters()[0]->unlockType, ItemUnlockType::Free);
  EXPECT_EQ(ShopManager::Characters()[1]->unlockType, ItemUnlockType::Free);

  const auto& themes = ThemeManager::ListThemeData();
  EXPECT_EQ(themes.front().unlockType, ItemUnlockType::Free);
  // Starts at the second room, because the first is the free one checked above.
  for (auto theme = themes.begin() + 1; theme != themes.end(); ++theme) {
    EXPECT_EQ(theme->unlockType, ItemUnlockType::RoomReward) << theme->id;
  }
}

TEST_F(ShopCatalogue, AFirstPlayerCanBuySomethingNewEveryFewSongs) {
  std::vector<int> prices;
  for (const core::ShopItemData* item : AllItems()) {
    if (item->unlockType == ItemUnlockType::Currency) prices.push_back(item->price);
  }
  std::ranges::sort(prices);
  int spent = 0;
  for (int bought = 1; bought <= 3; ++bought) {
    // The sum runs over the cheapest items first and is held against all coins earned so far: 1050
    // for one item, 2100 for two, 3150 for three. Prices of 500, 1200 and 1400 pass with sums of
    // 500, 1700 and 3100, although the last two cost more than 1050 each.
    spent += prices[bought - 1];
    EXPECT_LE(spent, bought * kSongsPerNewItem * kFirstSongCoins) << bought;
  }
  EXPECT_THAT(prices, testing::Each(testing::Gt(0)));
}

}  // namespace
}  // namespace purrlo::test
