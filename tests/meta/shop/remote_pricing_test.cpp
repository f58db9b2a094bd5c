/*
 * Feeds pricing texts to the shop and checks which cats, foods and tower items they change. A text
 * goes in directly through ApplyShopControl or ApplyBuildingItemPricing, or is published on
 * RemoteServer and arrives with Activate. The price lists are static state of ShopManager, so the
 * fixture's helpers read them back without an instance, and a Restart followed by Initialize
 * begins a new run within one test. Two of the tests repeat the same steps in another order,
 * because remote values may arrive before or after the shop is set up.
 */
#include "meta/shop/remote_pricing.h"

#include <gmock/gmock.h>

#include <limits>

#include "core/settings/setting_manager.h"
#include "engine/scene/scenes.h"
#include "meta/shop/shop_manager.h"
#include "services/remote_server.h"

namespace purrlo::test {
namespace {

using core::ItemUnlockType;
using meta::CharacterData;
using meta::FoodItemData;
using meta::ShopManager;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class RemotePricing : public testing::Test {
 protected:
  // The id must name a cat in the list, since the result of the lookup is dereferenced unchecked.
  static CharacterData& Cat(std::string_view id) { return *ShopManager::GetCharacterData(id); }
  static FoodItemData& Food(std::string_view id) {
    // The id must be in the list: for a missing one, find returns the end, which must not be
    // dereferenced.
    return *std::ranges::find(ShopManager::Foods(), id, &FoodItemData::id);
  }
  static std::vector<std::string> Order() {
    std::vector<std::string> ids;
    for (const auto& cat : ShopManager::Characters()) ids.push_back(cat->id);
    return ids;
  }
  // Every cat's and food's pricing, in list order.
  static std::vector<std::tuple<std::string, bool, ItemUnlockType, int>> Prices() {
    // The tuples hold copies, so a snapshot stays as it was when the lists change later. The index
    // is left out, but a new order of cats still shows, because the entries follow the list.
    std::vector<std::tuple<std::string, bool, ItemUnlockType, int>> prices;
    for (const auto& cat : ShopManager::Characters()) {
      prices.emplace_back(cat->id, cat->enabled, cat->unlockType, cat->price);
    }
    for (const auto& food : ShopManager::Foods()) {
      prices.emplace_back(food.id, food.enabled, food.unlockType, food.price);
    }
    return prices;
  }

  // Must stay above engine: members are built in the order of declaration, and engine's
  // initializer calls remote.Setup().
  RemoteServer remote;
  TestEngine engine{remote.Setup()};
};

// Each entry is a case of its own: Black_Cat is switched off by "disabled", Tobrin_Cat has an
// unlock type that does not convert, Donut has only a price and Sushi only a type.
constexpr const char* kPricing = R"({"items": [
  {"id": "Yellow_Cat", "unlockType": "Ads", "price": 3, "index": 5},
  {"id": "Black_Cat", "unlockType": "Currency", "price": 99, "index": 2, "disabled": true},
  {"id": "Tobrin_Cat", "enabled": true, "unlockType": "Coins", "price": 7},
  {"id": "Candy", "unlockType": "Ads", "price": 1},
  {"id": "Donut", "price": 640},
  {"id": "Sushi", "unlockType": "Free"}
]})";

TEST_F(RemotePricing, ShopPricingChangesCatsAndFoodsForTheRunAlone) {
  ShopManager::Initialize();
  ShopManager::ApplyShopControl(kPricing);

  EXPECT_EQ(Cat("Yellow_Cat").unlockType, ItemUnlockType::Ads);
  EXPECT_EQ(Cat("Yellow_Cat").price, 3);
  EXPECT_FALSE(Cat("Black_Cat").enabled);
  // A cat's price moves only with a valid unlock type; a food's moves alone, also to nothing.
  EXPECT_TRUE(Cat("Tobrin_Cat").enabled);
  // The 7 came with "Coins", which is no unlock type, so it is not taken, although "enabled" from
  // the same entry is.
  EXPECT_EQ(Cat("Tobrin_Cat").price, 0);
  EXPECT_EQ(Food("Candy").unlockType, ItemUnlockType::Ads);
  // The text gives Donut no unlock type, so this one is from the package and stands beside the new
  // price.
  EXPECT_EQ(Food("Donut").unlockType, ItemUnlockType::Ads);
  EXPECT_EQ(Food("Donut").price, 640);
  EXPECT_EQ(Food("Sushi").unlockType, ItemUnlockType::Free);
  EXPECT_EQ(Food("Sushi").price, 0);
  EXPECT_THAT(engine.LogLines(),
              Contains(HasSubstr("Cannot convert Coins to enum ItemUnlockType")));

  // Black (2) now comes before Brown (0 and 1 are the first two), Yellow (5) after Cat1_Grey (4).
  const std::vector<std::string> order = Order();
  EXPECT_THAT(std::vector(order.begin(), order.begin() + 6),
              testing::ElementsAre("Brown_Cat", "White_Cat", "Black_Cat", "Cat1_Orange",
                                   "Cat1_Grey", "Yellow_Cat"));
  EXPECT_TRUE(ShopManager::ShopPriceControlApplied());

  // Twice is once; the next run starts from the packaged prices.
  const auto prices = Prices();
  ShopManager::ApplyShopControl(kPricing);
  EXPECT_EQ(Prices(), prices);
  engine.Restart();
  ShopManager::Initialize();
  EXPECT_EQ(Cat("Yellow_Cat").unlockType, ItemUnlockType::Currency);
  // Place 2, which Black_Cat held under the remote text, belongs to Yellow_Cat again.
  EXPECT_EQ(Order()[2], "Yellow_Cat");
}

TEST_F(RemotePricing, ThePricesAreTheSameWhicheverOfRemoteValuesAndTheShopComesFirst) {
  remote.Publish({{"shop_pricing", kPricing}});
  engine.Launch();
  // The shop has its lists here before the remote text arrives. After the restart below it is the
  // other way round, and Initialize has to take up values that are already active.
  ShopManager::Initialize();
  RemoteServer::Activate(engine);
  const auto shopFirst = Prices();
  const auto orderShopFirst = Order();
  // Without this check the two runs could also agree because both ignored the text.
  ASSERT_EQ(Cat("Yellow_Cat").price, 3);

  engine.Restart();
  RemoteServer::Activate(engine);
  ShopManager::Initialize();
  EXPECT_EQ(Prices(), shopFirst);
  EXPECT_EQ(Order(), orderShopFirst);
}

TEST_F(RemotePricing, HostileTextsChangeNothingTheyDoNotNameAndBreakNothing) {
  ShopManager::Initialize();
  const auto packaged = Prices();
  // The brackets balance, so only the depth is unusual: a parser that calls itself once for each
  // of the 100000 levels could run out of stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string deepItems = R"({"items": [)" + deep + "]}";
  // These are unparsable texts, valid JSON of another shape, an unknown id, and known ids with
  // fields of the wrong type or null. An object under "items" must not be read as if it were a
  // single entry.
  const std::string texts[] = {
      "",
      "null",
      "{",
      "[1, 2]",
      "\"items\"",
      R"({"items": null})",
      R"({"items": {"id": "Candy", "price": 5}})",
      R"({"items": [null, 3, "Candy", [], {"id": null}, {"id": 12, "price": 5}]})",
      R"({"items": [{"id": "Unknown_Cat", "unlockType": "Ads", "price": 1}]})",
      R"({"items": [{"id": "Yellow_Cat", "unlockType": ["Ads"], "price": "3", "index": "1",
                     "enabled": "yes", "disabled": 1}]})",
      R"({"items": [{"id": "Yellow_Cat", "unlockType": null, "price": null, "index": null}]})",
      deep,
      deepItems,
  };
  for (const std::string& text : texts) {
    ShopManager::ApplyShopControl(text);
    // Stopping at the first difference means that each text starts from packaged prices. The
    // message is cut to 80 characters because the nested texts are some 200000 long.
    ASSERT_EQ(Prices(), packaged) << text.substr(0, 80);
  }
  // True although no price has moved, so it does not tell whether a text changed anything.
  EXPECT_TRUE(ShopManager::ShopPriceControlApplied());

  // Numbers beyond an int hold at its ends, so that a price never comes out small.
  ShopManager::ApplyShopControl(R"({"items": [
      {"id": "Yellow_Cat", "unlockType": "Currency", "price": 1e30, "index": 18446744073709551615},
      {"id": "Candy", "unlockType": "Currency", "price": 99999999999999},
      {"id": "Donut", "unlockType": "Currency", "price": -99999999999999},
      {"id": "Cat1_Grey", "unlockType": "Currency", "price": 1500.0}]})");
  // A number written with a fraction part is still taken when it is whole: 1500.0 gives 1500.
  EXPECT_EQ(Cat("Cat1_Grey").price, 1500);
  // 1e30 fits no int, and in C++ a plain cast of such a double is undefined, so the value has to
  // be limited before it is converted.
  EXPECT_EQ(Cat("Yellow_Cat").price, std::numeric_limits<int>::max());
  EXPECT_EQ(Cat("Yellow_Cat").index, std::numeric_limits<int>::max());
  // An index held at the largest int sorts last. Had 18446744073709551615 wrapped round to -1, the
  // cat would have come first.
  EXPECT_EQ(Order().back(), "Yellow_Cat");
  EXPECT_EQ(Food("Candy").price, std::numeric_limits<int>::max());
  EXPECT_EQ(Food("Donut").price, std::numeric_limits<int>::min());
}

// The tower's priced items as its floors would hand them over.
struct FakeTower {
  // Hands out pointers into the arrays below, so pricing writes straight into this object, and it
  // must outlive any use of the result.
  meta::TowerPricedItems Items() { return {{&slots[0], &slots[1]}, {&decorations[0]}}; }

  core::ShopItemData slots[2] = {{{"F01_Cat1"}}, {{"F02_Cat1"}}};
  core::ShopItemData decorations[1] = {{{"F01_Rug"}}};
};

TEST_F(RemotePricing, BuildingPricingChangesTheTowersItemsOfTheNamedKind) {
  FakeTower tower;
  // The shop is given a function to ask for the items, not a list, and that function holds the
  // tower by reference.
  Scenes::Current().AddChild("Shop").Add<ShopManager>([&] { return tower.Items(); });
  core::SettingManager::SetBool(core::SettingName::AdminMode, true);

  ShopManager::ApplyBuildingItemPricing(R"({"items": [
      {"id": "F01_Cat1", "itemType": "CharacterSlot", "unlockType": "Ads", "price": 2},
      {"id": "F01_Rug", "itemType": "Decoration", "unlockType": "Currency", "price": 1e40},
      {"id": "F02_Cat1", "itemType": "CharacterSlot", "unlockType": "Gems", "price": 9},
      {"id": "F01_Rug", "itemType": "Character", "unlockType": "Free"},
      {"id": null, "itemType": ["Decoration"]}]})");
  EXPECT_EQ(tower.slots[0].unlockType, ItemUnlockType::Ads);
  EXPECT_EQ(tower.slots[0].price, 2);
  EXPECT_EQ(tower.decorations[0].unlockType, ItemUnlockType::Currency);
  // "Gems" is no unlock type, so the 9 sent with it is not taken.
  EXPECT_EQ(tower.slots[1].price, 0);
  const auto& log = engine.LogLines();
  // Of the five entries only the first two count: the others have an unusable type, the wrong kind
  // or no id.
  EXPECT_THAT(log, Contains(HasSubstr("ApplyBuilding: processed:2\nF01_Cat1\nF01_Rug")));
  // The rug exists, but as a Decoration. An entry that asks for a Character of that id finds
  // nothing, and the rug stays at Currency instead of turning Free.
  EXPECT_THAT(log, Contains(HasSubstr("item id not found:F01_Rug")));
  // This item was found and only its unlock type was refused, so it must not be reported as
  // missing.
  EXPECT_THAT(log, Not(Contains(HasSubstr("item id not found:F02_Cat1"))));

  for (const char* text : {"{", "null", "[[[[[[[[", R"({"items": 7})"}) {
    ShopManager::ApplyBuildingItemPricing(text);
  }
  EXPECT_EQ(tower.slots[0].price, 2);
}

TEST_F(RemotePricing, TheTowerIsPricedWhicheverOfRemoteValuesTheModelAndTheShopComesFirst) {
  remote.Publish({{"building_pricing",
                   R"({"items": [{"id": "F01_Rug", "itemType": "Decoration",
                                  "unlockType": "Ads", "price": 4}]})"}});
  // A new FakeTower's prices start at 0, so a 4 can only come from the published text.
  const auto priced = [](const FakeTower& tower) { return tower.decorations[0].price == 4; };
  const auto addShop = [](FakeTower& tower) {
    Scenes::Current().AddChild("Shop").Add<ShopManager>([&tower] { return tower.Items(); });
  };

  FakeTower shopFirst;
  engine.Launch();
  addShop(shopFirst);
  RemoteServer::Activate(engine);
  EXPECT_TRUE(priced(shopFirst));

  for (const bool isModelFirst : {true, false}) {
    // A new tower for each round, so that a price from the round before cannot make the check
    // pass.
    FakeTower remoteFirst;
    engine.Restart();
    RemoteServer::Activate(engine);
    // In the second round nothing but adding the shop sets up the model, and the active remote
    // values must still reach the tower.
    if (isModelFirst) ShopManager::Initialize();
    addShop(remoteFirst);
    EXPECT_TRUE(priced(remoteFirst)) << isModelFirst;
  }
}

}  // namespace
}  // namespace purrlo::test
