// What is picked in the shop is what the song shows: the food falls in its new look and the room
// behind the cats is the one chosen. The cats' page lays its rows out by the remote number of
// cats a row.

#include <algorithm>

#include "engine/draw/sprite_view.h"
#include "engine/ui/image.h"
#include "meta/themes/theme_manager.h"
#include "screens/shop/shop_story.h"
#include "services/remote_server.h"

namespace purrlo::test {
namespace {

// The sprites of the world that begin so, shown now.
std::vector<std::string> ShownSprites(std::string_view prefix) {
  std::vector<std::string> names;
  for (const SpriteView* view : Scenes::Current().GetAllActiveBelow<SpriteView>()) {
    const std::string& name = view->sprite.Name();
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

class ShopPicksStory : public ShopStory {};

TEST_F(ShopPicksStory, AFoodAndARoomPickedInTheShopAreSeenInTheNextSong) {
  // A room that the tower gave.
  meta::ThemeManager::UnlockTheme(meta::BackgroundTheme::Winter);
  OpenShop();
  Tap("Tab:Food");
  Tap("Unlock:Candy");
  EXPECT_EQ(meta::ShopManager::GetCurrentFoodId(), "Candy");
  Tap("Tab:Rooms");
  Tap("Choose:Winter");
  ASSERT_NE(meta::ThemeManager::CurrentTheme(), nullptr);
  EXPECT_EQ(meta::ThemeManager::CurrentTheme()->id, "Winter");
  CloseShop();

  game.PlayWell();
  ASSERT_TRUE(game.WaitFor(core::GameState::Playing, 10));
  game.Wait(6);
  const std::vector<std::string> food = ShownSprites("food/");
  ASSERT_FALSE(food.empty());
  EXPECT_TRUE(std::ranges::all_of(food, [](const std::string& name) {
    return name.starts_with("food/candy/");
  })) << food.front();
  EXPECT_FALSE(ShownSprites("rooms/winter/").empty());
  EXPECT_TRUE(ShownSprites("rooms/default/").empty());
}

// A locked food is only looked at: the page shows it large for as long as the player stays, and
// shows the food in use again when it next opens.
TEST_F(ShopPicksStory, ALockedFoodLookedAtIsNotTheFoodShownNextTime) {
  const auto preview = [] {
    return Scenes::Current().Find("FoodPreview")->Get<Image>()->sprite.Name();
  };
  const std::string inUse = meta::ShopManager::CurrentFood()->previewImage;
  OpenShop();
  Tap("Tab:Food");
  ASSERT_EQ(preview(), inUse);
  Tap("TryOn:Donut");
  EXPECT_NE(preview(), inUse);
  CloseShop();

  OpenShop();
  Tap("Tab:Food");
  EXPECT_EQ(meta::ShopManager::GetCurrentFoodId(), "IceCream");
  EXPECT_EQ(preview(), inUse);
}

// The remote number of cats a row, served before the game starts.
struct RowsServed : testing::WithParamInterface<int> {
  RowsServed() { server.Publish({{"character_per_row", GetParam()}}); }
  RemoteServer server;
};

// Four cats a row are smaller; three or fewer a row are the usual size.
class ShopRowsStory : public RowsServed, public ShopStory {
 protected:
  ShopRowsStory() : ShopStory(server.Setup()) {}
};

TEST_P(ShopRowsStory, LaysOutTheRemoteNumberOfCatsARow) {
  OpenShop();
  Node* row = Scenes::Current().Find("Shelf_Brown_Cat");
  ASSERT_NE(row, nullptr);
  const std::size_t expected = GetParam() >= 4 ? 4 : 3;
  const std::vector<Node*>& cells = row->Find("Items")->ActiveChildren();
  EXPECT_EQ(cells.size(), expected);
  EXPECT_FLOAT_EQ(cells.front()->Scale().x, expected == 4 ? 0.76f : 1.f);
}

INSTANTIATE_TEST_SUITE_P(CatsARow, ShopRowsStory, testing::Values(2, 3, 4, 6));

}  // namespace
}  // namespace purrlo::test
