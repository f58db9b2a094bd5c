/*
 * Checks how the shop and theme screens stage the cats: they glide up to a set height, slide
 * sideways as a pair, hide on other pages and come back down to play. The tests raise the screens'
 * events directly, let game time pass with Glide, and read positions, outlines and steering.
 * Closing runs in two legs, first the pair back to the middle and then the cats down, so a full
 * close can take two calls of Glide. MoveShelf tells true when a glide up or down starts and false
 * when it ends.
 */
#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "engine/draw/camera.h"
#include "gameplay/placement/shelf.h"
#include "gameplay/world/world_fixture.h"
#include "meta/shop/shop_screen_events.h"
#include "meta/themes/theme_screen_events.h"
#include "services/ads/ads_manager.h"

namespace purrlo::test {
namespace {

using core::CatIndex;
using gameplay::GameplaySceneManager;
using meta::CharacterPageEvents;
using meta::ShopScreenEvents;
using testing::ElementsAre;
using testing::HasSubstr;

// The shop's staging, as the shop's screen and its cat page drive it.
class CatStaging : public GameplayScene {
 protected:
  CatStaging() {
    GameplaySceneManager::MoveShelf.Listen(listening_,
                                           [this](bool isMoving) { moves_.push_back(isMoving); });
  }

  void OpenShop() {
    Go(GameState::Home);
    Go(GameState::Shop);
    ShopScreenEvents::OnShopOpen.Raise();
  }

  // A glide or a slide, and a frame to spare.
  void Glide() { game.Wait(GameplaySceneManager::kStagingSeconds + 0.02); }

  // How far up the screen a point of the world is: 0 at the bottom, 1 at the top.
  static float ShareOf(Vec2 world) {
    // Dividing the pixels by the screen's height gives a share that can be compared with
    // SHOP_CAT_SCREEN_PCT on any screen.
    return (Camera::WorldToScreen() * world).y / Device::Current().screenSize.y;
  }
  float MouthShare(bool isLeft) { return ShareOf(Mouth(isLeft)); }
  float CatY(bool isLeft) { return Cat(isLeft).node.WorldPosition().y; }
  float ShelfY(bool isLeft) { return Cat(isLeft).shelf.GetNode().WorldPosition().y; }
  Node& Group() { return world->characterGroup; }
  bool IsOutlined(bool isLeft) {
    return Cat(isLeft).shelf.GetNode().Find("Outline")->IsActiveSelf();
  }
  // True only when both cats can steer, so a false result may come from one cat alone. A test that
  // needs both switched off has to check each.
  bool CanSteer() { return Cat(true).movement.IsEnabled() && Cat(false).movement.IsEnabled(); }

  // What MoveShelf said since the last call.
  std::vector<bool> Moves() { return std::exchange(moves_, {}); }

  // The banner's height in screen pixels: 50 of the pixels of a screen with 160 to the inch.
  static float BannerPixels() { return Device::Current().dpi * 50 / 160; }

 private:
  Scope listening_;
  std::vector<bool> moves_;
};

TEST_F(CatStaging, TheCatsGlideUpWithTheirShelvesAndBackToWhereTheyStoodAtHome) {
  game.Wait(0.2);
  // Taken before the shop opens: the height the cats must return to, and the gap to their shelves
  // that must hold both up there and back home.
  const float homeCat = CatY(true);
  const float feetOnShelf = CatY(true) - ShelfY(true);

  OpenShop();
  EXPECT_FALSE(Cat(true).movement.IsEnabled()) << "no steering while staged";
  EXPECT_FALSE(Cat(false).movement.IsEnabled());
  game.Wait(0.1);
  EXPECT_GT(CatY(true), homeCat + 0.5f) << "on the way";
  EXPECT_LT(MouthShare(true), 0.75f);
  Glide();
  for (const bool isLeft : {true, false}) {
    EXPECT_NEAR(MouthShare(isLeft), GameplaySceneManager::SHOP_CAT_SCREEN_PCT, 1e-4);
    EXPECT_NEAR(CatY(isLeft) - ShelfY(isLeft), feetOnShelf, 1e-4) << "each on its shelf";
  }
  EXPECT_THAT(Moves(), ElementsAre(true, false));

  ShopScreenEvents::OnShopClose.Raise();
  // After 0.1 seconds the first leg is still running, so the height is unchanged and MoveShelf is
  // silent. After 0.25 the way down has begun and steering is back, though the cats have not
  // landed.
  game.Wait(0.1);
  EXPECT_NEAR(MouthShare(true), GameplaySceneManager::SHOP_CAT_SCREEN_PCT, 1e-4)
      << "the pair comes back to the middle first";
  EXPECT_THAT(Moves(), ElementsAre());
  game.Wait(0.15);
  EXPECT_TRUE(CanSteer()) << "from the start of the glide down";
  EXPECT_LT(MouthShare(true), 0.75f);
  Glide();
  for (const bool isLeft : {true, false}) {
    EXPECT_FLOAT_EQ(CatY(isLeft), homeCat);
    EXPECT_NEAR(CatY(isLeft) - ShelfY(isLeft), feetOnShelf, 1e-4);
  }
  EXPECT_THAT(Moves(), ElementsAre(true, false));
}

// The theme screen has no cat page, but stages the cats as the shop does.
TEST_F(CatStaging, TheThemeScreenStagesTheCatsLikeTheShop) {
  Go(GameState::Home);
  Go(GameState::Theme);
  meta::ThemeScreenEvents::OnThemeOpen.Raise();
  Glide();
  EXPECT_NEAR(MouthShare(false), GameplaySceneManager::SHOP_CAT_SCREEN_PCT, 1e-4);
  // IsShopOpen is true for the theme screen as well, so it does not tell the two screens apart.
  EXPECT_TRUE(Manager().IsShopOpen());
  meta::ThemeScreenEvents::OnThemeClose.Raise();
  Glide();
  Glide();
  EXPECT_LT(MouthShare(false), 0.5f);
  EXPECT_TRUE(CanSteer());
}

TEST_F(CatStaging, TheStagedCatsKeepBelowTheBannerAndRiseWhenItGoes) {
  // The share of the height that the banner takes: at 320 dpi it is 100 pixels, which on a height
  // of 1920 is about 0.052. The check below keeps the shift far above the tolerance of 1e-4, or a
  // banner without effect could pass.
  const float shift = BannerPixels() / Device::Current().screenSize.y;
  ASSERT_GT(shift, 0.02f);
  services::AdsManager::ShowBannerButton();
  OpenShop();
  Glide();
  EXPECT_NEAR(MouthShare(true), GameplaySceneManager::SHOP_CAT_SCREEN_PCT - shift, 1e-4);
  const Node& backdrop = *Scenes::Current().Find("ShopBackdrop");
  EXPECT_NEAR(ShareOf(backdrop.WorldPosition()), GameplaySceneManager::SHOP_CAT_SCREEN_PCT - shift,
              1e-4)
      << "the shop's backdrop stands behind them";

  services::AdsManager::HideBannerButton();
  Glide();
  EXPECT_NEAR(MouthShare(false), GameplaySceneManager::SHOP_CAT_SCREEN_PCT, 1e-4);
  EXPECT_NEAR(ShareOf(backdrop.WorldPosition()), GameplaySceneManager::SHOP_CAT_SCREEN_PCT, 1e-4);

  ShopScreenEvents::OnShopClose.Raise();
  Glide();
  Glide();
  services::AdsManager::ShowBannerButton();
  Glide();
  EXPECT_LT(MouthShare(false), 0.5f) << "a banner after closing leaves the cats at home";
}

TEST_F(CatStaging, ASwitchSlidesTheChosenCatToTheMiddleThenSaysSoAndOutlinesItsShelf) {
  OpenShop();
  Glide();
  EXPECT_FALSE(IsOutlined(true));
  EXPECT_FALSE(IsOutlined(false));

  std::vector<bool> done;
  const auto whenDone = [&done](bool isLeft) { done.push_back(isLeft); };
  // Moving the group to 2.5 brings the left cat from -2.5 to 0. The outline changes when the
  // switch is asked for, while the callback waits for the end of the slide.
  CharacterPageEvents::OnCharacterSwitch.Raise(CatIndex::Left, whenDone);
  EXPECT_TRUE(IsOutlined(true)) << "at once";
  EXPECT_FALSE(IsOutlined(false));
  game.Wait(0.1);
  EXPECT_THAT(done, ElementsAre());
  Glide();
  EXPECT_THAT(done, ElementsAre(true));
  EXPECT_FLOAT_EQ(Manager().GetCharacterGroupPositionX(), 2.5f);
  EXPECT_NEAR(Cat(true).node.WorldPosition().x, 0, 1e-4);
  EXPECT_NEAR(Mouth(true).x, 0, 1e-4) << "the mouth goes with it";

  CharacterPageEvents::OnCharacterSwitch.Raise(CatIndex::Right, whenDone);
  Glide();
  EXPECT_THAT(done, ElementsAre(true, false));
  EXPECT_FLOAT_EQ(Manager().GetCharacterGroupPositionX(), -2.5f);
  EXPECT_NEAR(Cat(false).node.WorldPosition().x, 0, 1e-4);
  EXPECT_FALSE(IsOutlined(true));
  EXPECT_TRUE(IsOutlined(false));

  Manager().TurnOffShelfHighlights();
  EXPECT_FALSE(IsOutlined(false));
}

TEST_F(CatStaging, ASwipeDragsThePairFromWhereItWasButNeverPastEitherSide) {
  OpenShop();
  Glide();
  // A switch may come without a callback.
  CharacterPageEvents::OnCharacterSwitch.Raise(CatIndex::Left, nullptr);
  Glide();
  struct Case {
    float pixels;
    float x;
  };
  // Pixels count from the start of the swipe, not from the last event, at 0.0062 world units each.
  // -2000 would lead to -9.9 and stops at -2.5. Then 300 gives 2.5, where adding its 1.86 to -2.5
  // would give -0.64.
  const Case cases[] = {
      {0, 2.5f}, {-100, 2.5f - 0.62f}, {-800, 2.5f - 4.96f}, {-2000, -2.5f}, {300, 2.5f}};
  CharacterPageEvents::OnSwipeStartEvent.Raise();
  for (const Case& swipe : cases) {
    CharacterPageEvents::OnSwipeMoveEvent.Raise(swipe.pixels);
    EXPECT_NEAR(Manager().GetCharacterGroupPositionX(), swipe.x, 1e-4) << swipe.pixels;
  }
  CharacterPageEvents::OnSwipeStopEvent.Raise();

  // Puts the pair at the far end, so that the next start takes -2.5 as its origin and 100 pixels
  // lead to -1.88.
  CharacterPageEvents::OnSwipeMoveEvent.Raise(-2000);
  CharacterPageEvents::OnSwipeStartEvent.Raise();
  CharacterPageEvents::OnSwipeMoveEvent.Raise(100);
  EXPECT_NEAR(Manager().GetCharacterGroupPositionX(), -2.5f + 0.62f, 1e-4)
      << "a new swipe starts where the last one left the pair";
}

TEST_F(CatStaging, OnTheShopsOtherPagesTheCatsHideAndClosingShowsThemAgain) {
  OpenShop();
  // The cats show on page 0 alone. The order goes from hidden to hidden, back to shown, and ends
  // hidden, so that the close has something to undo.
  for (const int page : {1, 2, 0, 2}) {
    ShopScreenEvents::OnShopIndexChanged.Raise(page);
    EXPECT_EQ(Cat(true).node.IsActive(), page == 0) << page;
    EXPECT_EQ(Cat(false).shelf.GetNode().IsActive(), page == 0) << page;
  }
  ShopScreenEvents::OnShopClose.Raise();
  EXPECT_TRUE(Cat(true).node.IsActive());
  EXPECT_TRUE(Cat(false).shelf.GetNode().IsActive());
  Glide();
  Glide();
  EXPECT_TRUE(CanSteer());
}

TEST_F(CatStaging, ClosingMidSlideBringsThePairBackToTheMiddleBeforeTheCatsGlideDown) {
  OpenShop();
  Glide();
  bool isDone = false;
  CharacterPageEvents::OnCharacterSwitch.Raise(CatIndex::Right, [&isDone](bool) { isDone = true; });
  game.Wait(0.1);
  const float midSlide = Manager().GetCharacterGroupPositionX();
  // The two bounds make sure that the close below cuts into a slide on its way from 0 to -2.5,
  // neither barely begun nor finished.
  ASSERT_LT(midSlide, -0.5f);
  ASSERT_GT(midSlide, -2.4f);

  std::optional<float> atGlide;
  const Scope listening;
  // Registered after the opening glide, so the first true it hears is the start of the glide down.
  GameplaySceneManager::MoveShelf.Listen(listening, [this, &atGlide](bool isMoving) {
    if (isMoving) atGlide = Manager().GetCharacterGroupPositionX();
  });
  ShopScreenEvents::OnShopClose.Raise();
  game.Wait(0.1);
  EXPECT_GT(Manager().GetCharacterGroupPositionX(), midSlide) << "turned back";
  EXPECT_FALSE(atGlide.has_value());
  Glide();
  Glide();
  EXPECT_EQ(atGlide, 0.f) << "the glide down begins with the pair in the middle";
  EXPECT_FALSE(isDone) << "the slide that was cut short never finished";
  EXPECT_LT(MouthShare(true), 0.5f);
  EXPECT_FLOAT_EQ(Cat(true).node.WorldPosition().x, -2.5f);
}

TEST_F(CatStaging, ClosingAndOpeningAgainAtOnceLeavesTheCatsUp) {
  OpenShop();
  Glide();
  ShopScreenEvents::OnShopClose.Raise();
  game.Wait(0.1);
  ShopScreenEvents::OnShopOpen.Raise();
  // Two glides cover both legs of a close, so a glide down left over from it would show here.
  Glide();
  Glide();
  EXPECT_NEAR(MouthShare(true), GameplaySceneManager::SHOP_CAT_SCREEN_PCT, 1e-4);
  EXPECT_FALSE(CanSteer());
}

TEST_F(CatStaging, ASwitchOutsideTheShopIsRefused) {
  Go(GameState::Home);
  Go(GameState::Theme);
  meta::ThemeScreenEvents::OnThemeOpen.Raise();
  Glide();
  bool isDone = false;
  // The cats are staged by now, yet a switch must do nothing here: no slide, no callback and no
  // outline, just a line in the log.
  CharacterPageEvents::OnCharacterSwitch.Raise(CatIndex::Left, [&isDone](bool) { isDone = true; });
  Glide();
  EXPECT_FLOAT_EQ(Manager().GetCharacterGroupPositionX(), 0);
  EXPECT_FALSE(isDone);
  EXPECT_FALSE(IsOutlined(true));
  EXPECT_THAT(game.LogLines(),
              testing::Contains(HasSubstr("Should not read event when not in shop")));
}

}  // namespace
}  // namespace purrlo::test
