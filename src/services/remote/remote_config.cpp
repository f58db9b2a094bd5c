/*
 * Takes remote values into the game. AddDefaults collects a fallback for most keys, Initialize
 * hands these to the remote store and starts a fetch, and the fetch's callback activates the
 * values and applies them. Applying writes some values as new defaults in the settings store,
 * raises others as events for their listeners, and passes the banner mode to the ads manager. The
 * collected defaults stay in shared state, where the listing and GetDefault read them.
 */
#include "services/remote/remote_config.h"

#include <fmt/core.h>

#include <charconv>

#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/per_run.h"
#include "engine/outside/remote_values.h"
#include "engine/system/config.h"
#include "engine/system/resources.h"
#include "services/ads/ads_manager.h"

namespace purrlo::services {
namespace {

using core::GameSystem;
using core::LogLevel;
using core::SettingManager;
using enum core::SettingName;

constexpr const char* kSongControlFile = "Json/SongControl.json";
constexpr const char* kSurveyControlFile = "Json/Demographics_Survey.json";

struct State {
  RemoteValues::Defaults defaults;
  bool isReady = false;
  bool isFetched = false;
};
PerRun<State> state;

// A missing file reads as empty text, so listeners to the song and survey controls must accept
// that.
std::string ReadPackaged(const char* file) {
  return Resources::Exists(file) ? Resources::Read(file) : std::string();
}

void Log(std::string_view line) {
  GameSystem::Log(line, LogLevel::Error);
}

// The line that the listing of values shows for a key. The admin code is a secret.
std::string ListingOf(const std::string& key) {
  if (key == RemoteConfig::ADMIN_CODE) return key + "=(hidden)";
  return fmt::format("{}={}", key, RemoteValues::Text(key).value_or(""));
}

// Accepts a mode by its name or by its number.
std::optional<BannerAdsMode> ParseBannerMode(const std::string& text) {
  if (const auto named = ParseEnum<BannerAdsMode>(text)) return named;
  int number = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text: for "1x" the parsing stops at the "x", short of the end,
  // and the text is refused. Empty text fails with an error code.
  const bool isNumber = error == std::errc() && end == text.data() + text.size();
  // A number with no enumerator has an empty name, which keeps unknown modes out.
  if (isNumber && !NameOf(static_cast<BannerAdsMode>(number)).empty()) {
    return static_cast<BannerAdsMode>(number);
  }
  return std::nullopt;
}

}  // namespace

// Call it once the settings have their defaults and before Initialize, which passes on whatever
// has been collected by then.
void RemoteConfig::AddDefaults() {
  // An int, float or bool as registered now in the settings store, so that a remote value that
  // is absent changes nothing.
  state->defaults = {
      {TUTORIAL_FS_AD, true},
      {CONTENT_DIRECTION, SettingManager::GetIntDefault(ContentDirection)},
      {GAME_SPEED, SettingManager::GetFloatDefault(MoveSpeed)},
      {MAX_LIFE, SettingManager::GetIntDefault(LifeCount)},
      {TOUCH_SENSITIVITY, SettingManager::GetFloatDefault(TouchSensitivity)},
      {LANE_OFF_SET, SettingManager::GetFloatDefault(LaneOffset)},
      {CHARACTER_POSITION, SettingManager::GetFloatDefault(CatHeightPercentage)},
      {SONG_CONTROL, LoadDefaultSongControl()},
      {SURVEY_CONTROL, LoadDefaultSurveyControl()},
      {FS_CAPPING_LAST_FS, 15},
      {FS_CAPPING_LAST_RW, 10},
      {FS_CAPPING_SONG_START, 10},
      {ADMIN_CODE, Config::Text(kAdminCodeSetting)},
      {MENU_FS_CAPPING_FROM_SCREEN_OPEN, 9999},
      {SHOW_SONG_CATEGORIES, true},
      {ENABLE_STAR, true},
      {NEW_ICON_HAND_UI, true},
      {ADS_NOTICE_DURATION, 0},
      {BANNER_ADS_CONTROL, std::string(NameOf(BannerAdsMode::no_banner))},
      {VARIANT_NAME, std::string()},
      {CHARACTER_PER_ROW, 3},
      {BANNER_CONTROL_BY_SONG, 0},
  };
  GameSystem::LogCheckpoint("RemoteConfig.AddDefaults");
}

void RemoteConfig::Initialize() {
  Log("RemoteConfig:Initialize");
  RemoteValues::SetDefaults(state->defaults);
  GameSystem::LogCheckpoint("RemoteConfig.Initialize");
  Log("RemoteConfig: SetDefaultsAsync completed");

  const bool isReloadForced = SettingManager::GetBool(ReloadRemoteConfig);
  // The forced reload asks for an expiry of zero, so that cached values do not count as fresh;
  // otherwise they serve for kCacheExpiry.
  RemoteValues::Fetch(isReloadForced ? std::chrono::seconds(0) : kCacheExpiry, [] {
    Log("RemoteConfig: FetchAsync completed");
    // Fetched values have to be activated before ApplyRemoteConfig reads them.
    RemoteValues::Activate();
    Log("RemoteConfig: ActivateAsync completed");
    // Ready means that the fetch has ended, with or without success; isFetched tells the two
    // apart.
    state->isReady = true;
    state->isFetched = RemoteValues::LastFetchSucceeded();
    ApplyRemoteConfig();
    // Raised last, so that listeners find the settings and the banner mode already updated.
    OnApplied.Raise();
  });
}

void RemoteConfig::ApplyRemoteConfig() {
  Log("ApplyRemoteConfig");
  // Lists just the keys that have a collected default, so the shop and building prices do not
  // appear.
  for (const auto& [key, value] : state->defaults) Log(ListingOf(key));

  // Switches have int defaults in the settings store, which its setters compare with.
  const float speed = GetFloatConfig(GAME_SPEED);
  // A speed of zero or less is dropped, and the setting keeps the default it had.
  if (speed > 0) {
    SettingManager::SetDefault(MoveSpeed, speed);
  } else {
    Log(fmt::format("RemoteConfig: {}={} ignored", GAME_SPEED, speed));
  }
  SettingManager::SetDefault(LifeCount, GetIntConfig(MAX_LIFE));
  SettingManager::SetDefault(TouchSensitivity, GetFloatConfig(TOUCH_SENSITIVITY));
  SettingManager::SetDefault(LaneOffset, GetFloatConfig(LANE_OFF_SET));
  SettingManager::SetDefault(CatHeightPercentage, GetFloatConfig(CHARACTER_POSITION));
  SettingManager::SetDefault(ShowSongCategories, GetBoolConfig(SHOW_SONG_CATEGORIES) ? 1 : 0);
  SettingManager::SetDefault(NewHandIconUI, GetBoolConfig(NEW_ICON_HAND_UI) ? 1 : 0);

  ApplySongDirection();
  ApplySongControl();
  ApplyShopPriceControl();
  ApplyBuildingPriceControl();
  ApplySurveyControl();
  ApplyBannerAdsControl();
  // Comes after ApplyBannerAdsControl, so that availability is worked out from the new mode.
  AdsManager::UpdateBannerAdsAvailability();
}

void RemoteConfig::ApplySongDirection() {
  // The last direction is for developers, and never the default.
  const int count = static_cast<int>(SettingManager::ContentDirections().size());
  // With four directions the limit passed is 3, so 0, 1 and 2 are accepted and 3, the last one, is
  // not.
  ApplyValueWithinList(CONTENT_DIRECTION, count - 1, ContentDirection);
}

void RemoteConfig::ApplyValueWithinList(std::string_view key, int listCount,
                                        core::SettingName setting) {
  const int value = GetIntConfig(key);
  // A value outside the list changes nothing, and the earlier default stays.
  if (value >= 0 && value < listCount) SettingManager::SetDefault(setting, value);
}

void RemoteConfig::ApplySongControl() {
  // In the editor the packaged file is used whatever the remote value says, so local edits to it
  // take effect there.
  OnSongControl.Raise(GameSystem::IsEditor() ? LoadDefaultSongControl()
                                             : GetStringConfig(SONG_CONTROL).value_or(""));
}

void RemoteConfig::ApplyShopPriceControl() {
  // The optional is passed on as it is, as for the building prices. Neither key has a collected
  // default, so listeners must handle none.
  OnShopPricing.Raise(GetStringConfig(SHOP_PRICING));
}

void RemoteConfig::ApplyBuildingPriceControl() {
  OnBuildingPricing.Raise(GetStringConfig(BUILDING_PRICING));
}

void RemoteConfig::ApplySurveyControl() {
  OnSurveyControl.Raise(GetStringConfig(SURVEY_CONTROL).value_or(""));
}

void RemoteConfig::ApplyBannerAdsControl() {
  const std::string text = GetStringConfig(BANNER_ADS_CONTROL).value_or("");
  const std::optional<BannerAdsMode> mode = ParseBannerMode(text);
  if (mode) {
    Log(fmt::format("Remote Config banner ads: string from RC = {}, parsed enum = {}", text,
                    NameOf(*mode)));
  } else {
    Log(fmt::format("Remote Config banner ads: cannot parse \"{}\" as a banner mode", text));
  }
  // Text that names no mode turns banners off rather than keeping the previous mode.
  AdsManager::SetBannerMode(mode.value_or(BannerAdsMode::no_banner));
}

// Answers from the collected defaults and not from the fetched values; none for an unknown key, or
// before AddDefaults has run.
std::optional<RemoteConfig::Value> RemoteConfig::GetDefault(std::string_view key) {
  for (const auto& [name, value] : state->defaults) {
    if (name == key) return value;
  }
  return std::nullopt;
}

bool RemoteConfig::IsReady() {
  return state->isReady;
}

bool RemoteConfig::IsFetched() {
  return state->isFetched;
}

std::string RemoteConfig::LoadDefaultSongControl() {
  return ReadPackaged(kSongControlFile);
}

std::string RemoteConfig::LoadDefaultSurveyControl() {
  return ReadPackaged(kSurveyControlFile);
}

}  // namespace purrlo::services
