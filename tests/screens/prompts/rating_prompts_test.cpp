// The rating question as the home queue brings it up: its stars, "later", a full rating that goes
// to the store, and a lower one that asks for a few words instead; and the developers' commands
// hidden in those words.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "catalogue/scores_manager.h"
#include "core/game_system.h"
#include "core/queues/queue_manager.h"
#include "core/settings/setting_manager.h"
#include "engine/desktop/links.h"
#include "engine/scene/scenes.h"
#include "meta/wallet/currency_manager.h"
#include "screens/popups/popup_manager_layout.h"
#include "screens/prompts/feeback_popup.h"
#include "screens/prompts/rate_popup.h"
#include "services/rating/rate_manager.h"
#include "services/remote/remote_config.h"
#include "support/config_file.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::QueueManager;
using core::SettingManager;
using core::SettingName;
using screens::FeebackPopup;
using screens::RatePopup;
using services::RateManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Longer than a pop-up takes to come in or go.
constexpr double kTransitionSeconds = 0.5;

// Puts the game system, the rating manager and the pop-ups under the root of the scenes before the
// engine launches, without the rest of the game. Tests add songs to the rating manager, tap the
// pop-ups, then compare the skip count, the length of the home queue and the links that were
// opened.
class RatingPrompts : public testing::Test {
 protected:
  explicit RatingPrompts(EngineSetup setup = {}) : engine(std::move(setup)) {
    Scenes::Root().AddChild("GameSystem").Add<core::GameSystem>();
    Spawn(services::BuildRateManager, Scenes::Root());
    manager = &screens::BuildPopupManager(Scenes::Root());
    Links::OnOpened.Listen(listening, [this](std::string_view link) { opened.emplace_back(link); });
    engine.Launch();
    // The admin code's default comes from the settings, which the engine has read by now.
    services::RemoteConfig::AddDefaults();
  }

  // The manager holds its pop-ups by a more general type. The casts are not checked at run time,
  // so they rely on BuildPopupManager having put these very classes there.
  RatePopup& Rate() const { return static_cast<RatePopup&>(*manager->popups.ratePopup); }
  FeebackPopup& Feedback() const {
    return static_cast<FeebackPopup&>(*manager->popups.feebackPopup);
  }

  // As the home screen asks, once the songs are there.
  void PromptAfterSongs(int songs) {
    // The songs are added to those already counted, so a test can bring the count just short of
    // the limit first and pass 1 here.
    RateManager::AddRecord(songs);
    ASSERT_TRUE(RateManager::CheckForShowRate());
    RateManager::RequestShowRate();
    engine.Wait(kTransitionSeconds);
    ASSERT_TRUE(Rate().IsVisible());
  }

  // Waits out the transition, so that what a test reads next is the settled state and not a pop-up
  // halfway out.
  void TapAndWait(std::string_view name) {
    engine.Tap(name);
    engine.Wait(kTransitionSeconds);
  }

  std::string ShownCount() const {
    return Rate().GetNode().Find("StarCount")->Get<Label>()->Text();
  }

  // One flag for each star from the first to the fifth, so a choice of three reads true, true,
  // true, false, false.
  std::vector<bool> LitStars() const {
    std::vector<bool> lit;
    for (int number = 1; number <= 5; ++number) {
      lit.push_back(Rate()
                        .GetNode()
                        .Find("Star" + std::to_string(number))
                        ->Get<screens::kit::Star>()
                        ->IsStarActive());
    }
    return lit;
  }

  // Members are destroyed in reverse order: the listening ends first, while the list that its
  // callback writes to and the engine are still there.
  TestEngine engine;
  core::PopupManager* manager = nullptr;
  std::vector<std::string> opened;
  Scope listening;
};

TEST_F(RatingPrompts, AFullRatingOpensTheStorePageAndEndsTheQuestions) {
  PromptAfterSongs(3);
  // Bringing the question up has already set the count of songs back to 0, before any answer is
  // given.
  EXPECT_EQ(RateManager::RecordCount(), 0);
  EXPECT_EQ(QueueManager::HomeQueueLength(), 1u);
  EXPECT_THAT(LitStars(), ElementsAre(true, true, true, true, true));
  EXPECT_EQ(ShownCount(), "5");

  TapAndWait("Rate");
  EXPECT_THAT(opened, ElementsAre("market://details?id=games.purrlo.cats"));
  EXPECT_FALSE(Rate().IsVisible());
  EXPECT_EQ(QueueManager::HomeQueueLength(), 0u);
  // A full rating uses up all the skips at once, which is why even 100 more songs do not bring the
  // question back.
  EXPECT_EQ(RateManager::SkipCount(), RateManager::maxSkipCount);
  RateManager::AddRecord(100);
  EXPECT_FALSE(RateManager::CheckForShowRate());
}

TEST_F(RatingPrompts, LaterPutsTheQuestionOffForNineSongsAndASecondLaterForGood) {
  PromptAfterSongs(3);
  TapAndWait("Skip");
  EXPECT_FALSE(Rate().IsVisible());
  EXPECT_EQ(QueueManager::HomeQueueLength(), 0u);
  EXPECT_EQ(RateManager::SkipCount(), 1);
  // Eight songs are one short of the nine that a first "later" asks for; the single song added
  // next makes up the nine.
  RateManager::AddRecord(8);
  EXPECT_FALSE(RateManager::CheckForShowRate());

  PromptAfterSongs(1);
  TapAndWait("Skip");
  RateManager::AddRecord(100);
  EXPECT_FALSE(RateManager::CheckForShowRate());
  EXPECT_THAT(opened, IsEmpty());
}

TEST_F(RatingPrompts, ThreeStarsAskForAFewWordsAndLeaveTheCountsForTheNextQuestion) {
  PromptAfterSongs(3);
  engine.Tap("Star3");
  EXPECT_THAT(LitStars(), ElementsAre(true, true, true, false, false));
  EXPECT_EQ(ShownCount(), "3");
  TapAndWait("Rate");
  EXPECT_FALSE(Rate().IsVisible());
  ASSERT_TRUE(Feedback().IsVisible());
  // The words are asked for within the same turn of the home queue, which ends only when this
  // second pop-up closes.
  EXPECT_EQ(QueueManager::HomeQueueLength(), 1u);

  TapAndWait("Close");
  EXPECT_FALSE(Feedback().IsVisible());
  EXPECT_EQ(QueueManager::HomeQueueLength(), 0u);
  EXPECT_THAT(opened, IsEmpty());
  // A lower rating is not a "later": the skips stay at 0, so three songs are enough for the next
  // question.
  EXPECT_EQ(RateManager::SkipCount(), 0);

  // The next question remembers the last choice.
  PromptAfterSongs(3);
  EXPECT_THAT(LitStars(), ElementsAre(true, true, true, false, false));
}

TEST_F(RatingPrompts, SendTakesTapsOnlyOnceSomethingIsWrittenAndTheBoxIsEmptyEachTime) {
  core::PopupManager::ShowFeedback({});
  engine.Wait(kTransitionSeconds);
  // The button is looked up once and read again after the second opening, which works because the
  // same pop-up is shown both times.
  const core::ButtonExtended& send =
      *Feedback().GetNode().Find("Send")->Get<core::ButtonExtended>();
  EXPECT_FALSE(send.Interactable());
  engine.Tap("TextField");
  engine.Type("More fish songs");
  EXPECT_TRUE(send.Interactable());
  TapAndWait("Send");
  EXPECT_FALSE(Feedback().IsVisible());

  core::PopupManager::ShowFeedback({});
  engine.Wait(kTransitionSeconds);
  EXPECT_EQ(Feedback().GetNode().Find("TextField")->Get<TextField>()->Text(), "");
  EXPECT_FALSE(send.Interactable());
}

// Each row gives a text, whether a command is reported as run, and what it must leave behind. The
// code may stand before, after or inside other words, but a command without it does nothing.
TEST_F(RatingPrompts, ACommandRunsOnlyBesideTheAdminCodeAndTheFirstOfTheListWins) {
  struct Case {
    const char* text;
    bool runs;
    bool isAdmin;
    int coins;
    int stars;
  };
  // The order of the command list decides, not the order in the text: with both addStar50 and
  // addCoin50k written, only the 50000 coins are paid, and adminOn wins although adminOff is
  // written first.
  const Case cases[] = {
      {"addCoin10k", false, false, 0, 0},
      {"540926 please", false, false, 0, 0},
      {"540926 adminOn", true, true, 0, 0},
      {"adminOff, then adminOn: 540926", true, true, 0, 0},
      {"my540926addCoin10kthanks", true, false, 10000, 0},
      {"addStar50 addCoin50k 540926", true, false, 50000, 0},
      {"540926 addStar50", true, false, 0, 50},
      {"540926 removeStar10", true, false, 0, -10},
  };
  for (const Case& test : cases) {
    // An earlier row may have left admin mode on, so it is switched off before each one. Coins and
    // stars add up from row to row, so they are compared as differences: the last row takes 10
    // from a total that the row before raised by 50.
    SettingManager::SetBool(SettingName::AdminMode, false);
    const int coins = meta::CurrencyManager::GetCurrencyValue(meta::CurrencyType::Coin);
    const int stars = catalogue::ScoresManager::GetTotalStar();
    EXPECT_EQ(Feedback().CheckSecretCommand(test.text), test.runs) << test.text;
    EXPECT_EQ(SettingManager::GetBool(SettingName::AdminMode), test.isAdmin) << test.text;
    EXPECT_EQ(meta::CurrencyManager::GetCurrencyValue(meta::CurrencyType::Coin) - coins, test.coins)
        << test.text;
    EXPECT_EQ(catalogue::ScoresManager::GetTotalStar() - stars, test.stars) << test.text;
  }
}

// The settings file outlives the engine that reads it.
struct WithoutAdminCode {
  ConfigFile config{{{"adminCode", ""}}};
};

// Bases are built in the order they are listed, so the settings file exists by the time its
// Setup() is passed to RatingPrompts, and goes only after the engine has gone. With the two
// swapped, config would be used before it was built.
class RatingPromptsWithoutAdminCode : private WithoutAdminCode, public RatingPrompts {
 protected:
  RatingPromptsWithoutAdminCode() : RatingPrompts(config.Setup()) {}
};

TEST_F(RatingPromptsWithoutAdminCode, RunNoCommandAtAll) {
  EXPECT_FALSE(Feedback().CheckSecretCommand("540926 adminOn"));
  EXPECT_FALSE(Feedback().CheckSecretCommand("adminOn"));
  EXPECT_FALSE(SettingManager::GetBool(SettingName::AdminMode));
}

}  // namespace
}  // namespace purrlo::test
