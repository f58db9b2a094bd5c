/*
 * Checks which room is in use and which rooms are owned, within a run and after a restart.
 * ThemeManager is static and set up once per run by the fixture, so a test that restarts the
 * engine calls Initialize again. The chosen room and the unlocked ones are stored, and that is
 * what a new run reads.
 */
#include "meta/themes/theme_manager.h"

#include <gmock/gmock.h>

#include "core/badges/notification_count.h"
#include "core/settings/setting_manager.h"
#include "engine/storage/preferences.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::SettingManager;
using core::SettingName;
using meta::BackgroundTheme;
using meta::ThemeManager;

class Themes : public testing::Test {
 protected:
  Themes() { ThemeManager::Initialize(); }

  TestEngine engine;
};

TEST_F(Themes, TheFirstRoomIsInUseUntilTheChosenOneIsStored) {
  EXPECT_EQ(ThemeManager::CurrentTheme()->name, BackgroundTheme::Default);

  ThemeManager::SetCurrentTheme(*ThemeManager::GetThemeItemData(BackgroundTheme::Winter));
  // The choice is also kept as a number in the settings, and Winter's is 4.
  EXPECT_EQ(SettingManager::GetInt(SettingName::Theme), 4);
  engine.Restart();
  ThemeManager::Initialize();
  EXPECT_EQ(ThemeManager::CurrentTheme()->id, "Winter");

  // A second call in the same run is harmless and only leaves a line in the log.
  ThemeManager::Initialize();
  EXPECT_THAT(engine.LogLines(), testing::Contains("Theme already initialized."));

  // No room has this name, so the next run falls back to the default.
  Preferences::SetString("currentTheme", "Attic");
  engine.Restart();
  ThemeManager::Initialize();
  EXPECT_EQ(ThemeManager::CurrentTheme()->name, BackgroundTheme::Default);
}

TEST_F(Themes, ARoomIsOwnedOnceUnlockedAndItsDotWaitsUntilSeen) {
  // Even the free room counts as owned only once unlocked.
  EXPECT_FALSE(ThemeManager::IsThemeUnlocked(BackgroundTheme::Default));
  EXPECT_EQ(ThemeManager::CountNotificationTheme(), 0);

  ThemeManager::UnlockTheme(BackgroundTheme::Autumn);
  EXPECT_TRUE(ThemeManager::IsThemeUnlocked(BackgroundTheme::Autumn));
  EXPECT_TRUE(Preferences::GetFlag("itemUnlocked.Autumn"));
  EXPECT_EQ(ThemeManager::CountNotificationTheme(), 1);
  core::NotificationCount::ClearNotification(core::NotificationType::Theme, "Autumn");
  EXPECT_EQ(ThemeManager::CountNotificationTheme(), 0);

  SettingManager::SetBool(SettingName::UnlockAllItems, true);
  // Bedroom was never unlocked here; the setting alone makes it count as owned.
  EXPECT_TRUE(ThemeManager::IsThemeUnlocked(BackgroundTheme::Bedroom));
  EXPECT_EQ(ThemeManager::GetListThemeItemData().size(), 8u);
}

}  // namespace
}  // namespace purrlo::test
