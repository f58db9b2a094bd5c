// A developer in admin mode opens the tools from the settings screen and tries the meta-game
// without waiting for real days: the daily reward moved on by a day and by a week or cleared, stars
// and coins handed out, the whole store wiped; the banner and the language switched; downloaded
// songs deleted.

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/downloads/song_folder.h"
#include "catalogue/scores_manager.h"
#include "core/lifecycle/lag_simulator.h"
#include "core/network_time.h"
#include "core/settings/setting_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/text/translations.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/shop/shop_manager.h"
#include "meta/wallet/currency_manager.h"
#include "screens/settings/settings_story.h"
#include "services/ads/ad_events.h"
#include "services/survey/survey_manager.h"

namespace purrlo::test {
namespace {

using meta::DailyRewardManager;
using std::chrono::days;

// Drives the tools by touch as a developer would, then checks them twice over: by the notice a
// tool shows, and by reading the stored preferences and the shop directly, so a tool that only
// says it worked still fails.
class ToolsStory : public SettingsStory {
 protected:
  // Admin mode is read as the scene is made.
  ToolsStory() {
    core::SettingManager::SetInt(core::SettingName::AdminMode, 1);
    game.Restart();
    // EXPECT, since a constructor cannot use ASSERT; a failure here is recorded and the test body
    // still runs.
    EXPECT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10));
  }

  void OpenTools() {
    OpenSettings();
    ASSERT_TRUE(ScrollToAndTap("DeveloperTools"));
    ASSERT_TRUE(game.WaitUntil([this] { return game.Says("Tools"); }, kTransitionSeconds));
    game.Wait(kTransitionSeconds);
  }

  // Taps a tool, which tells what it did in a notice; false when no notice came.
  bool TapAndRead(std::string_view tool, std::string_view notice) {
    // A button that never shows is recorded as a failure of its own, so a caller that expects
    // false still proves that the tool was there to tap.
    EXPECT_TRUE(game.TapWhenShown(tool));
    // On false nothing has been closed: OK is tapped only after the expected words were read.
    if (!game.WaitUntil([&] { return game.Says(notice); }, kTransitionSeconds)) return false;
    // The notice has to go before the next call, or three taps in a row with the same words could
    // all be satisfied by the first notice.
    game.Tap("OK");
    game.Wait(kTransitionSeconds);
    return true;
  }

  static std::optional<core::TimePoint> NextUnlock() {
    return core::ParseDateText(Preferences::GetString(DailyRewardManager::kNextUnlockKey));
  }

  // The order matters: the test takes the place in this list as the number of the week.
  static std::vector<meta::CharacterData*> WeeklyCats() {
    return meta::ShopManager::GetDailyRewardCharacters();
  }
};

TEST_F(ToolsStory, TheDailyRewardMovesOnByDaysAndWeeksAndIsCleared) {
  OpenTools();
  // Throws when no unlock is stored, so it must be read before any tool removes the key.
  const core::TimePoint unlock = NextUnlock().value();
  for (int day = 0; day < 3; ++day) EXPECT_TRUE(TapAndRead("NextDay", "+1 day succeed"));
  // A day on for the player is a day off the stored date: an unlock on the 10th stands on the 7th
  // after three taps.
  EXPECT_EQ(NextUnlock(), unlock - days(3));

  ASSERT_GE(WeeklyCats().size(), 3u);
  // The week stored before each tap. The third tap finds 2 and leaves 2, so the fourth meets the
  // same cat again.
  for (const int week : {0, 1, 2, 2}) {
    SCOPED_TRACE(week);
    const meta::CharacterData& cat = *WeeklyCats()[static_cast<std::size_t>(week)];
    EXPECT_EQ(Preferences::GetInt(DailyRewardManager::kWeekKey), week);
    EXPECT_TRUE(TapAndRead("NextWeek", "+1 loop succeed ! \n Press Save button"));
    EXPECT_TRUE(meta::ShopManager::IsItemUnlockedInData(cat));
    EXPECT_FALSE(Preferences::Has(DailyRewardManager::kNextUnlockKey));
    EXPECT_FALSE(Preferences::Has(DailyRewardManager::kProgressKey));
  }
  EXPECT_EQ(Preferences::GetInt(DailyRewardManager::kWeekKey), DailyRewardManager::kLastWeek);

  // With no next unlock stored, a day back has nothing to move and says nothing.
  EXPECT_FALSE(TapAndRead("NextDay", "+1 day succeed"));

  EXPECT_TRUE(
      TapAndRead("ClearDailyReward", "Clear DailyReward Data Succeed! \n Press Save button"));
  // The key is gone, not set back to 0, and the cats unlocked by the loop above are locked again.
  EXPECT_FALSE(Preferences::Has(DailyRewardManager::kWeekKey));
  for (const meta::CharacterData* cat : WeeklyCats()) {
    EXPECT_FALSE(meta::ShopManager::IsItemUnlockedInData(*cat)) << cat->id;
  }
}

TEST_F(ToolsStory, StarsAndCoinsAreHandedOutAndTheStoreIsWiped) {
  OpenTools();
  // Taken before any tap, as the sums below are differences from what the player already had.
  const int coins = meta::CurrencyManager::GetCurrencyValue(meta::CurrencyType::Coin);
  const int stars = catalogue::ScoresManager::GetTotalStar();
  game.Tap("AddCoins");
  game.Tap("AddStars");
  EXPECT_EQ(meta::CurrencyManager::GetCurrencyValue(meta::CurrencyType::Coin), coins + 10000);
  EXPECT_EQ(catalogue::ScoresManager::GetTotalStar(), stars + 10);

  // Gives the wipe a score to remove.
  Preferences::SetInt("song_highscore_milk_and_cookies", 900);
  EXPECT_TRUE(TapAndRead("ClearAllData", "Clear data succeed \n reopen app"));
  EXPECT_FALSE(Preferences::Has("song_highscore_milk_and_cookies"));
  // These three must read 1 after the wipe; the check does not tell a value that was kept from one
  // written anew.
  for (const std::string_view key :
       {std::string_view("TutorialPassed"), std::string_view("AdminMode"),
        std::string_view(services::SurveyManager::SURVEY_KEY)}) {
    EXPECT_EQ(Preferences::GetInt(key), 1) << key;
  }
  // A fixed figure, not one counted from `stars`: the ten handed out above are gone.
  EXPECT_EQ(catalogue::ScoresManager::GetTotalStar(), 6);
  // The wallet adds to what it held since the start, and keeps that.
  game.Restart();
  // Still counted from the first reading: 10000 by the button, and 10000 more by the time the game
  // has restarted after the wipe.
  EXPECT_EQ(meta::CurrencyManager::GetCurrencyValue(meta::CurrencyType::Coin), coins + 20000);
}

TEST_F(ToolsStory, TheBannerTheLanguageTheStutterAndTheDownloadedSongs) {
  OpenTools();
  std::vector<bool> banner;
  services::AdEvents::OnBannerAdsShow.Listen(
      Scenes::Current(), [&banner](bool isShown, Vec2) { banner.push_back(isShown); });
  // Show is tapped twice to prove that each tap raises the event, even when the last one asked for
  // the same.
  for (const std::string_view button : {"ShowBanner", "ShowBanner", "HideBanner"}) {
    ASSERT_TRUE(ScrollToAndTap(button));
  }
  EXPECT_EQ(banner, (std::vector<bool>{true, true, false}));

  ASSERT_TRUE(ScrollToAndTap("Vietnamese"));
  game.Wait(kTransitionSeconds);
  EXPECT_EQ(Translations::Language(), "Vietnamese");
  // Going back from Vietnamese makes this a real change, whatever language the game began in.
  ASSERT_TRUE(ScrollToAndTap("English"));
  game.Wait(kTransitionSeconds);
  EXPECT_EQ(Translations::Language(), "English");

  ASSERT_TRUE(ScrollToAndTap("LagSimulator"));
  EXPECT_TRUE(core::LagSimulator::Instance().isEnabled);

  const std::filesystem::path song = catalogue::SongFolder::Path() / "purr.mid";
  std::filesystem::create_directories(song.parent_path());
  // Write gives back something false on success, so this stops the test if there is no file to
  // delete.
  ASSERT_FALSE(Files::Write(song, "MThd"));
  ASSERT_TRUE(ScrollToAndTap("DeleteSongs"));
  EXPECT_FALSE(std::filesystem::exists(song));
  EXPECT_TRUE(game.WaitUntil([this] { return game.Says("Downloaded songs deleted"); }, 1));
  game.Tap("OK");
  game.Wait(kTransitionSeconds);

  // Checks both that the tools have gone and that another control shows in their place.
  game.Press(Key::Escape);
  game.Wait(kTransitionSeconds);
  EXPECT_FALSE(game.IsShown("NextDay"));
  EXPECT_TRUE(game.IsShown("SoundTest"));
}

TEST_F(ToolsStory, NoToolShowsOutsideAdminMode) {
  // The fixture has already started the game with admin mode on, so the setting needs another
  // restart to count.
  core::SettingManager::SetInt(core::SettingName::AdminMode, 0);
  game.Restart();
  ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10));
  OpenSettings();
  EXPECT_FALSE(ScrollToAndTap("DeveloperTools"));
}

}  // namespace
}  // namespace purrlo::test
