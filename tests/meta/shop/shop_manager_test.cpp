/*
 * Plays through choosing, owning, listing and announcing the shop's cats and foods. The fixture
 * calls Initialize for each test, and from then on everything goes through ShopManager's static
 * methods and the items they return, which the tests also change in place. Choices are stored in
 * Preferences and outlive engine.Restart(), after which Initialize must run again before the shop
 * is asked anything.
 */
#include "meta/shop/shop_manager.h"

#include <gmock/gmock.h>

#include "core/badges/notification_count.h"
#include "core/settings/setting_manager.h"
#include "engine/base/per_run.h"
#include "engine/storage/preferences.h"
#include "engine/system/device.h"
#include "meta/wallet/currency_manager.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::NotificationCount;
using core::NotificationType;
using core::SettingManager;
using core::SettingName;
using meta::CharacterData;
using meta::ShopManager;

class ShopModel : public testing::Test {
 protected:
  // The engine member is already built when this body runs, although it is declared further down.
  ShopModel() { ShopManager::Initialize(); }

  static CharacterData& Cat(std::string_view id) { return *ShopManager::GetCharacterData(id); }
  static std::vector<std::string> Listed() {
    std::vector<std::string> ids;
    for (const CharacterData* cat : ShopManager::GetListCharacterData()) ids.push_back(cat->id);
    return ids;
  }

  TestEngine engine;
};

TEST_F(ShopModel, ANewPlayerHasTheFirstTwoCatsAndFoodAndKeepsWhatTheyChoose) {
  // The flag picks the side: true is the cat stored as LeftCharacter, false the one stored as
  // RightCharacter.
  EXPECT_EQ(ShopManager::GetCurrentCharacter(true)->id, "Brown_Cat");
  EXPECT_EQ(ShopManager::GetCurrentCharacter(false)->id, "White_Cat");
  EXPECT_EQ(ShopManager::CurrentFood()->id, "IceCream");
  // The defaults are given without being stored, so a missing key means that the player has not
  // chosen.
  EXPECT_FALSE(Preferences::Has("LeftCharacter"));

  ShopManager::SetCurrentCharacter(Cat("Black_Cat"), true);
  ShopManager::SetCurrentFood(ShopManager::Foods()[2]);
  SettingManager::SaveAll();
  engine.Restart();
  ShopManager::Initialize();
  EXPECT_EQ(ShopManager::GetCurrentCharacter(true)->id, "Black_Cat");
  EXPECT_EQ(ShopManager::CurrentFood()->id, "Donut");

  // Back to the default is no choice at all; a cat that is gone gives way to the default.
  ShopManager::SetCurrentCharacter(Cat("Brown_Cat"), true);
  EXPECT_FALSE(Preferences::Has("LeftCharacter"));
  // Neither this name nor the food's below is in the lists, as if the item had been removed since
  // it was chosen.
  Preferences::SetString("RightCharacter", "Lion");
  Preferences::SetString("currentFood", "Broccoli");
  engine.Restart();
  ShopManager::Initialize();
  EXPECT_EQ(ShopManager::GetCurrentCharacter(false)->id, "White_Cat");
  EXPECT_EQ(ShopManager::CurrentFood()->id, "IceCream");
  // The default only stands in for the unknown food; the stored choice is not overwritten.
  EXPECT_EQ(Preferences::GetString("currentFood"), "Broccoli");
}

TEST_F(ShopModel, AnItemIsOwnedWhenFreeOrStoredAndListedWhenOfferedOwnedOrUnderway) {
  EXPECT_TRUE(ShopManager::IsItemUnlocked(Cat("White_Cat"), false));
  // With true as the second argument, White_Cat no longer counts as unlocked, although nothing
  // about the cat has changed.
  EXPECT_FALSE(ShopManager::IsItemUnlocked(Cat("White_Cat"), true));
  EXPECT_FALSE(ShopManager::IsItemUnlocked(Cat("Yellow_Cat"), false));

  std::vector<bool> ownedWhileTold;
  ShopManager::OnItemUnlocked.Listen(ThisRun(), [&](const core::ShopItemData& item) {
    ownedWhileTold.push_back(ShopManager::IsItemUnlockedInData(item));
  });
  ShopManager::UnlockItem(Cat("Yellow_Cat"), false);
  // Listeners are told once, and before the ownership is stored, so a listener that looks it up
  // still reads false.
  EXPECT_THAT(ownedWhileTold, testing::ElementsAre(false));
  EXPECT_TRUE(ShopManager::IsItemUnlocked(Cat("Yellow_Cat"), false));

  // Tobrin is not offered; Black is not offered on iOS.
  Cat("Black_Cat").disabledOnIOS = true;
  Device::Current().platform = Platform::IOS;
  EXPECT_THAT(Listed(), testing::AllOf(testing::Not(testing::Contains("Tobrin_Cat")),
                                       testing::Not(testing::Contains("Black_Cat"))));
  // The two cats return to the list in different ways: one step of progress is enough for Tobrin,
  // while Black is owned.
  ShopManager::SetProgression(Cat("Tobrin_Cat"), 1);
  ShopManager::UnlockItem(Cat("Black_Cat"), false);
  EXPECT_THAT(Listed(), testing::IsSupersetOf({"Tobrin_Cat", "Black_Cat"}));
  Device::Current().platform = Platform::Linux;

  SettingManager::SetBool(SettingName::UnlockAllItems, true);
  // The setting covers every cat, including those that are not offered.
  EXPECT_EQ(ShopManager::GetUnlockedCharacters().size(), ShopManager::Characters().size());
  SettingManager::SetBool(SettingName::UnlockAllItems, false);
  // The setting stored no ownership, so switching it off takes the cats away again.
  EXPECT_FALSE(ShopManager::IsItemUnlocked(Cat("Cat1_Grey"), false));
}

TEST_F(ShopModel, ADotWaitsOnWhatThePlayerCouldTakeAndGoesOnceSeen) {
  // Ads cats always wait; coin cats once the coins are there.
  const int adsCats =
      static_cast<int>(std::ranges::count_if(ShopManager::Characters(), [](const auto& cat) {
        return cat->enabled && cat->unlockType == core::ItemUnlockType::Ads;
      }));
  EXPECT_EQ(ShopManager::GetNotificationForCharacter(), adsCats);

  // Adds exactly the price, which shows that having just enough coins already brings the dot.
  meta::CurrencyManager::AddCurrency(meta::CurrencyType::Coin, Cat("Yellow_Cat").price, false,
                                     core::CurrencyEarnLocation::none);
  EXPECT_TRUE(ShopManager::CheckNotification(Cat("Yellow_Cat")));
  EXPECT_FALSE(ShopManager::CheckNotification(Cat("Cat1_Grey")));
  NotificationCount::ClearNotification(NotificationType::Character, "Yellow_Cat");
  // The coins are still there; the dot is gone because it was cleared as seen.
  EXPECT_FALSE(ShopManager::CheckNotification(Cat("Yellow_Cat")));

  ShopManager::SetProgression(Cat("Cat1_White2"), Cat("Cat1_White2").price);
  EXPECT_TRUE(ShopManager::CheckNotification(Cat("Cat1_White2")));
  // Progress equal to the price is complete, so Cat1_White2 is not given as the item in progress.
  EXPECT_EQ(ShopManager::GetProgressionItem()->id, "Cat1_Yellow");
  ShopManager::UnlockItem(Cat("Cat1_White2"), false);
  EXPECT_FALSE(ShopManager::CheckNotification(Cat("Cat1_White2")));
}

}  // namespace
}  // namespace purrlo::test
