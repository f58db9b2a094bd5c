/*
 * Loads the room catalogue, tracks the room in use and answers which rooms are owned. Initialize
 * has to run first, since the lookups work on the list that it fills. The choice is stored by id
 * and mirrored as a number in the settings, while ownership is a separate preference for each
 * theme, so choosing a room neither checks nor grants ownership.
 */
#include "meta/themes/theme_manager.h"

#include <algorithm>
#include <string>

#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/storage/preferences.h"
#include "meta/shop/catalogue_files.h"
#include "meta/shop/shop_manager.h"

namespace purrlo::meta {
namespace {

using core::SettingManager;
using core::SettingName;

struct State {
  std::vector<ThemeItemData> themes;
  // Points into themes, so adding, removing or reordering records after loading could leave it
  // dangling or on another room.
  ThemeItemData* currentTheme = nullptr;
  bool isInitialized = false;
};
PerRun<State> state;

std::string UnlockKeyOf(const ThemeItemData& theme) {
  return std::string(ThemeManager::THEME_UNLOCK) + theme.id;
}

void LoadThemes() {
  std::optional<std::vector<ThemeItemData>> themes = catalogue_files::ReadThemes();
  if (!themes || themes->empty()) {
    Log::Error("Can not load Theme Item Data");
    return;
  }
  state->themes = std::move(*themes);
  const std::string stored = Preferences::GetString(ThemeManager::CURRENT_THEME);
  // The last of equal ids, as the catalogue has always chosen.
  for (ThemeItemData& theme : state->themes) {
    if (!stored.empty() && theme.id == stored) state->currentTheme = &theme;
  }
  // The list is not empty here, so front() is valid. A missing or unknown stored id gives the
  // first theme, and that fallback is not written back.
  if (state->currentTheme == nullptr) state->currentTheme = &state->themes.front();
}

}  // namespace

void ThemeManager::Initialize() {
  if (state->isInitialized) {
    Log::Error("Theme already initialized.");
    return;
  }
  LoadThemes();
  // Set after a failed load too: a later call then stops at the check above, and CurrentTheme
  // stays null.
  state->isInitialized = true;
}

bool ThemeManager::IsInitialized() {
  return state->isInitialized;
}

std::vector<ThemeItemData>& ThemeManager::ListThemeData() {
  return state->themes;
}

ThemeItemData* ThemeManager::CurrentTheme() {
  return state->currentTheme;
}

void ThemeManager::SetCurrentTheme(const ThemeItemData& theme) {
  ThemeItemData* known = GetThemeItemData(theme.name);
  for (ThemeItemData& candidate : state->themes) {
    // A matching id overrides the match by name, so a caller may pass a copy; what is stored below
    // comes from the catalogue's own record.
    if (candidate.id == theme.id) known = &candidate;
  }
  if (known == nullptr) return;
  state->currentTheme = known;
  SettingManager::SetInt(SettingName::Theme, static_cast<int>(known->name));
  Preferences::SetString(CURRENT_THEME, known->id);
  Preferences::Save();
}

std::vector<ThemeItemData*> ThemeManager::GetListThemeItemData() {
  std::vector<ThemeItemData*> offered;
  for (ThemeItemData& theme : state->themes) {
    if (theme.enabled) offered.push_back(&theme);
  }
  return offered;
}

ThemeItemData* ThemeManager::GetThemeItemData(BackgroundTheme theme) {
  const auto found = std::ranges::find(state->themes, theme, &ThemeItemData::name);
  return found != state->themes.end() ? &*found : nullptr;
}

void ThemeManager::UnlockTheme(BackgroundTheme theme) {
  const ThemeItemData* record = GetThemeItemData(theme);
  if (record == nullptr) return;
  Preferences::SetInt(UnlockKeyOf(*record), 1);
  Preferences::Save();
}

bool ThemeManager::IsThemeUnlocked(BackgroundTheme theme) {
  // Comes before the lookup, so with this setting on even a room without a record counts as owned.
  if (SettingManager::GetBool(SettingName::UnlockAllItems)) return true;
  const ThemeItemData* record = GetThemeItemData(theme);
  return record != nullptr && Preferences::GetInt(UnlockKeyOf(*record)) == 1;
}

int ThemeManager::CountNotificationTheme() {
  return static_cast<int>(std::ranges::count_if(state->themes, ShopManager::CheckNotification));
}

}  // namespace purrlo::meta
