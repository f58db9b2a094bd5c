// A player dresses the two cats in the shop: a cat tapped below is tried on the cat chosen above,
// a tap on the other side or a swipe chooses the other cat, and on leaving an owned cat stays while
// one only tried on goes back. The badges count what can be had, and a look at an item clears its
// dot.

#include "core/badges/notification_count.h"
#include "driver/simulation.h"
#include "engine/ui/label.h"
#include "screens/shop/shop_story.h"

namespace purrlo::test {
namespace {

using core::NotificationType;

class ShopTryOnStory : public ShopStory {
 protected:
  // A tap on the stage above the sheet, on one side of the screen.
  void TapStage(bool isLeft) {
    const Box side = Scenes::Current().Find(isLeft ? "LeftSide" : "RightSide")->Rect().OnScreen();
    game.Tap(driver::FlipVertically(side.Center()));
    game.Wait(kSettleSeconds);
  }

  void SwipeStage(bool toTheRight) {
    const Box stage = Scenes::Current().Find("Stage")->Rect().OnScreen();
    const float half = stage.Size().x / 3;
    const Vec2 from = stage.Center() - Vec2(toTheRight ? half : -half, 0);
    const Vec2 to = stage.Center() + Vec2(toTheRight ? half : -half, 0);
    game.Drag(driver::FlipVertically(from), driver::FlipVertically(to), 0.1);
    game.Wait(kSettleSeconds);
  }

  static gameplay::GameplaySceneManager& Scene() {
    return *gameplay::GameplaySceneManager::Instance();
  }
  static float CatY(bool isLeft) { return Scene().GetCharacter(isLeft)->WorldPosition().y; }

  static int Waiting(NotificationType type) { return core::NotificationCount::CountOf(type, ""); }

  // The number on the badge of a button; empty while the badge is hidden.
  static std::string BadgeOn(std::string_view button) {
    Node* badge = Scenes::Current().Find(button)->Find("Badge");
    if (badge == nullptr || !badge->IsActive()) return "";
    return badge->Find("Text")->Get<Label>()->Text();
  }
};

TEST_F(ShopTryOnStory, KeepsOwnedCatsAndPutsBackTheOnesOnlyTriedOn) {
  ASSERT_EQ(Saved(true), "Brown_Cat");
  ASSERT_EQ(Saved(false), "White_Cat");
  const float homeY = CatY(true);
  OpenShop();
  // The cats glide up above the shop, and the first visit turns to the right cat by itself.
  game.Wait(kSettleSeconds);
  EXPECT_GT(CatY(true), homeY + 1);
  EXPECT_FLOAT_EQ(CatY(false), CatY(true));
  EXPECT_EQ(meta::ShopManager::CurrentCatIndex(), core::CatIndex::Right);
  EXPECT_LT(Scene().GetCharacterGroupPositionX(), 0) << "the right cat in the middle";

  // A locked cat, tried on the right.
  Tap("TryOn:Cat1_Grey");
  EXPECT_EQ(Wears(false), "Cat1_Grey");
  EXPECT_EQ(Wears(true), "Brown_Cat");

  // The left side is chosen by a tap on it, and by a swipe back and forth.
  TapStage(true);
  EXPECT_EQ(meta::ShopManager::CurrentCatIndex(), core::CatIndex::Left);
  EXPECT_GT(Scene().GetCharacterGroupPositionX(), 0);
  SwipeStage(false);
  EXPECT_EQ(meta::ShopManager::CurrentCatIndex(), core::CatIndex::Right);
  SwipeStage(true);
  EXPECT_EQ(meta::ShopManager::CurrentCatIndex(), core::CatIndex::Left);

  // An owned cat, tried on the left.
  Tap("TryOn:White_Cat");
  EXPECT_EQ(Wears(true), "White_Cat");

  CloseShop();
  game.Wait(kSettleSeconds);
  EXPECT_FLOAT_EQ(CatY(true), homeY) << "back down on the home screen";
  EXPECT_FLOAT_EQ(Scene().GetCharacterGroupPositionX(), 0);
  EXPECT_EQ(Wears(true), "White_Cat");
  EXPECT_EQ(Wears(false), "White_Cat") << "the cat only tried on went back";
  EXPECT_EQ(Saved(true), "White_Cat");
  EXPECT_EQ(Saved(false), "White_Cat");

  game.Restart();
  ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10));
  EXPECT_EQ(Saved(true), "White_Cat");
  EXPECT_EQ(Wears(true), "White_Cat");
}

// The first visit's turn to the right cat is a second late; a shop left sooner does not take it
// along, and opens next time with the left cat in the middle as any later visit does.
TEST_F(ShopTryOnStory, AShopLeftBeforeItsFirstTurnOpensNextOnTheLeftCat) {
  ASSERT_TRUE(game.TapWhenShown("SelectSkins"));
  const auto isOpen = [this] { return game.IsTappable("Back"); };
  ASSERT_TRUE(game.WaitUntil([&] { return isOpen() || game.IsTappable("CloseButton"); }, 2));
  if (!isOpen()) game.Tap("CloseButton");
  ASSERT_TRUE(game.WaitUntil(isOpen, 2));
  CloseShop();
  game.Wait(2);

  OpenShop();
  EXPECT_EQ(meta::ShopManager::CurrentCatIndex(), core::CatIndex::Left);
  EXPECT_GT(Scene().GetCharacterGroupPositionX(), 0) << "the left cat in the middle";
}

TEST_F(ShopTryOnStory, BadgesCountWhatCanBeHadAndClearOnceLookedAt) {
  const int cats = Waiting(NotificationType::Character);
  const int foods = Waiting(NotificationType::Food);
  ASSERT_GT(cats, 0);
  ASSERT_GT(foods, 0);
  EXPECT_EQ(Waiting(NotificationType::Shop), cats + foods);
  EXPECT_EQ(BadgeOn("SelectSkins"), std::to_string(cats + foods));

  OpenShop();
  // A cat for coins and a cat behind videos, only looked at.
  Tap("TryOn:Yellow_Cat");
  Tap("TryOn:Cat1_Orange");
  EXPECT_EQ(Waiting(NotificationType::Character), cats - 2);
  Tap("Tab:Food");
  Tap("TryOn:Donut");
  EXPECT_EQ(Waiting(NotificationType::Food), foods - 1);
  EXPECT_EQ(BadgeOn("Tab:Food"), std::to_string(foods - 1));
  CloseShop();
  EXPECT_EQ(Waiting(NotificationType::Shop), cats + foods - 3);
  EXPECT_EQ(BadgeOn("SelectSkins"), std::to_string(cats + foods - 3));

  game.Restart();
  ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10));
  EXPECT_EQ(Waiting(NotificationType::Shop), cats + foods - 3);
}

}  // namespace
}  // namespace purrlo::test
