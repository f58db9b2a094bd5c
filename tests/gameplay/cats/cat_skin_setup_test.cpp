/*
 * Checks that changing the shop's current character re-dresses the gameplay cat of that side only,
 * and that the puff starts a step later than the new skin shows. Neither test enters play; the
 * outcome is read from the animation's skin data and the puff node's active flag.
 */
#include "gameplay/cats/cat_skin_setup.h"

#include <gmock/gmock.h>

#include "gameplay/cats/cat_fixture.h"

namespace purrlo::test {
namespace {

using meta::ShopManager;
using testing::Contains;
using testing::HasSubstr;

using CatSkin = GameplayCat;

TEST_F(CatSkin, TheCatWearsTheShopsCatOfItsSideAndFollowsOnlyThatSide) {
  Node& puff = *cat->Find("SkinChange");
  EXPECT_EQ(Animation().CatSkinData()->id, "Brown_Cat");
  EXPECT_FALSE(puff.IsActive());

  ShopManager::UpdateCurrentCharacter(Cat("Black_Cat"), false);
  game.Step();
  EXPECT_EQ(Animation().CatSkinData()->id, "Brown_Cat");
  EXPECT_FALSE(puff.IsActive());

  // The skin changes within the call, while the puff waits for the next step, so both are checked
  // on either side of it.
  ShopManager::UpdateCurrentCharacter(Cat("Cat1_Grey"), true);
  EXPECT_EQ(Animation().CatSkinData()->id, "Cat1_Grey");
  EXPECT_FALSE(puff.IsActive());
  game.Step();
  EXPECT_TRUE(puff.IsActive());
}

TEST_F(CatSkin, PuttingBackTheSavedCatPlaysNoPuffAndAFailureKeepsTheCat) {
  Node& puff = *cat->Find("SkinChange");
  body->skin.SetCatSkin(Cat("White_Cat"), false);
  EXPECT_FALSE(puff.IsActive());
  game.Step();
  ASSERT_TRUE(puff.IsActive());

  body->skin.SetCatSkin(Cat("Brown_Cat"), true);
  EXPECT_EQ(Animation().CatSkinData()->id, "Brown_Cat");
  EXPECT_TRUE(puff.IsActive());

  // Altering a copy keeps the shop's own entry, which Cat returns by reference, as it was.
  meta::CharacterData stranger = Cat("White_Cat");
  stranger.skinName = "Lion";
  body->skin.SetCatSkin(stranger, true);
  EXPECT_EQ(Animation().CatSkinData()->id, "Brown_Cat");
  EXPECT_THAT(game.LogLines(), Contains(HasSubstr("Catched Exception")));
}

}  // namespace
}  // namespace purrlo::test
