/*
 * Drives rewarded cards, interstitials and the banner strip through AdsManager, with the house
 * promotions put in at launch, and judges them by the texts on the screen and by the answers that
 * come back. Each callback adds a line to a shared list, which is handed over and emptied at every
 * check, so a check hears only what came since the one before. The caps are launched at 0 so that
 * one test can ask for two promotions in a row.
 */
#include "screens/promotions/house_promotions.h"

#include <gmock/gmock.h>

#include "core/settings/setting_manager.h"
#include "driver/visible_nodes.h"
#include "engine/text/translations.h"
#include "services/ads/ads_fixture.h"

namespace purrlo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HousePromotionsTest : public AdsFixture {
 protected:
  void SetUp() override {
    Launch({{"fs_capping_from_last_rw", 0},
            {"fs_capping_from_last_fs", 0},
            {"menu_fs_capping_from_screen_open", 0},
            {"banner_ads_control", "day_0"}},
           screens::UseHousePromotions);
    Translations::SetLanguage("English");
  }

  void AskForVideo() {
    AdsManager::ShowRewardVideo(
        services::RewardType::double_coin, "daily",
        [this](bool isEarned) { heard.push_back(isEarned ? "earned" : "not earned"); }, 5);
  }

  // The half second lets an answer arrive that comes some frames after a tap, and the tests count
  // it in their sums. The exchange leaves the list empty, so a second report of the same video
  // would show at the next call.
  std::vector<std::string> Heard() {
    engine.Wait(0.5);
    return std::exchange(heard, {});
  }

  static bool Shows(std::string_view text) {
    return std::ranges::any_of(driver::ListVisibleNodes(),
                               [&](const driver::VisibleNode& node) { return node.text == text; });
  }

  std::vector<std::string> heard;
};

TEST_F(HousePromotionsTest, TheRewardedCardPaysOnlyOnceWatchedForFiveSeconds) {
  AskForVideo();
  // Half a second of the five is left, which the card still counts as 1, so this close comes just
  // before the reward is due.
  engine.Wait(4.5);
  EXPECT_TRUE(Shows("Reward in 1"));
  engine.Tap("CloseButton");
  EXPECT_THAT(Heard(), ElementsAre("not earned"));
  EXPECT_FALSE(Shows("Watch to the end"));

  AskForVideo();
  ASSERT_TRUE(engine.WaitUntil([] { return Shows("Reward in 5"); }, 2));
  // Stops half a second short of the full time, and Heard() waits out the rest: the reward is
  // reported while the card is still open, and closing it then must report nothing more.
  engine.Wait(screens::RewardedCard::kWatchSeconds - 0.5);
  EXPECT_THAT(Heard(), ElementsAre("earned"));
  EXPECT_TRUE(Shows("Continue"));
  engine.Tap("CloseButton");
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_FALSE(Shows("Watch to the end"));
}

TEST_F(HousePromotionsTest, APromotionClosesByItsButtonOrTheBackKeyAndTheNextTellsOfAnother) {
  AdsManager::ShowInterstitial([this] { heard.emplace_back("songs seen"); });
  engine.Wait(0.5);
  EXPECT_TRUE(Shows("New songs to try"));
  engine.Press(Key::Escape);
  EXPECT_THAT(Heard(), ElementsAre("songs seen"));

  AdsManager::ShowInterstitial([this] { heard.emplace_back("shop seen"); });
  engine.Wait(0.5);
  EXPECT_TRUE(Shows("New friends in the shop"));
  engine.Tap("CloseButton");
  EXPECT_THAT(Heard(), ElementsAre("shop seen"));
  EXPECT_FALSE(Shows("New friends in the shop"));
}

TEST_F(HousePromotionsTest, TheBannerStripShowsAtTheTopWhileTheBannerDoes) {
  // The availability is worked out again only after the tutorial is marked as passed, and before
  // the banner is asked for.
  core::SettingManager::SetBool(core::SettingName::TutorialPassed, true);
  AdsManager::UpdateBannerAdsAvailability();
  ASSERT_TRUE(core::StatesManager::Instance()->ChangeGameState(core::GameState::Home));
  AdsManager::ShowBannerAds();
  engine.Wait(0.1);
  EXPECT_TRUE(AdsManager::IsBannerAdsShown());
  EXPECT_TRUE(Shows("Purrlo Cats: more songs, more snacks!"));

  AdsManager::HideBannerAds(true);
  engine.Step();
  EXPECT_FALSE(Shows("Purrlo Cats: more songs, more snacks!"));
}

}  // namespace
}  // namespace purrlo::test
