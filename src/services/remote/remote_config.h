#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/setting_name.h"
#include "engine/base/event.h"
#include "engine/outside/remote_values.h"

namespace purrlo::services {

// The one door to the values that can be changed after the game has shipped. It owns the remote
// keys with their built-in defaults, fetches and activates the remote values once a run, and then
// pushes them to whoever keeps them as defaults. Its getters never fail: a value that is missing or
// unreadable answers with its built-in default.
class RemoteConfig {
 public:
  using Value = RemoteValues::Default;

  static constexpr const char* TUTORIAL_FS_AD = "tutorial_fs_ad";
  static constexpr const char* CONTENT_DIRECTION = "content_direction";
  static constexpr const char* GAME_SPEED = "gameplay_speed";
  static constexpr const char* MAX_LIFE = "max_life";
  static constexpr const char* TOUCH_SENSITIVITY = "touch_sensitivity";
  static constexpr const char* LANE_OFF_SET = "lane_offset";
  static constexpr const char* CHARACTER_POSITION = "character_position";
  static constexpr const char* SONG_CONTROL = "song_control";
  static constexpr const char* SURVEY_CONTROL = "demographics_survey";
  static constexpr const char* FS_CAPPING_LAST_FS = "fs_capping_from_last_fs";
  static constexpr const char* FS_CAPPING_LAST_RW = "fs_capping_from_last_rw";
  static constexpr const char* FS_CAPPING_SONG_START = "fs_capping_from_song_start";
  static constexpr const char* ADMIN_CODE = "admin_code";
  static constexpr const char* MENU_FS_CAPPING_FROM_SCREEN_OPEN =
      "menu_fs_capping_from_screen_open";
  static constexpr const char* SHOW_SONG_CATEGORIES = "show_song_categories";
  static constexpr const char* ENABLE_STAR = "enable_star_system";
  static constexpr const char* NEW_ICON_HAND_UI = "new_guide_icon_hand";
  static constexpr const char* ADS_NOTICE_DURATION = "ads_notice_duration";
  static constexpr const char* BANNER_ADS_CONTROL = "banner_ads_control";
  static constexpr const char* VARIANT_NAME = "variant_name";
  static constexpr const char* CHARACTER_PER_ROW = "character_per_row";
  static constexpr const char* BANNER_CONTROL_BY_SONG = "banner_control_by_song";
  static constexpr const char* SHOP_PRICING = "shop_pricing";
  static constexpr const char* BUILDING_PRICING = "building_pricing";

  // The deployment setting that holds the default of ADMIN_CODE, which is kept out of the code.
  static constexpr const char* kAdminCodeSetting = "adminCode";
  // How long fetched values are used before the server is asked again.
  static constexpr std::chrono::hours kCacheExpiry{24};

  // What the activated values set off on the floors above, in this order. Each consumer that
  // initialises after activation reads the value itself instead.
  static inline Event<const std::string&> OnSongControl;
  static inline Event<const std::optional<std::string>&> OnShopPricing;
  static inline Event<const std::optional<std::string>&> OnBuildingPricing;
  static inline Event<const std::string&> OnSurveyControl;
  // After everything was applied: the catalogue chooses the current song again.
  static inline Event<> OnApplied;

  // The first step of start-up: builds the table of defaults from the settings' defaults as they
  // are registered now, in place of any earlier table.
  static void AddDefaults();
  // Hands the defaults over, fetches and activates, whatever the outcome of the step before; then
  // applies the values. The fetch answers in a later frame, so it returns before they are applied.
  static void Initialize();
  static void ApplyRemoteConfig();

  static float GetFloatConfig(std::string_view key);
  // What the notice before an interstitial lasts: the remote "ads_notice_duration".
  static float IncomingAdsSeconds() { return GetFloatConfig(ADS_NOTICE_DURATION); }
  static int GetIntConfig(std::string_view key);
  static bool GetBoolConfig(std::string_view key);
  // None for a key that has neither a value nor a default.
  static std::optional<std::string> GetStringConfig(std::string_view key);
  static std::optional<Value> GetDefault(std::string_view key);

  // Activation has completed, whether or not the fetch succeeded.
  static bool IsReady();
  // The fetch before activation succeeded.
  static bool IsFetched();

  // The packaged texts; empty when the file is missing.
  static std::string LoadDefaultSongControl();
  static std::string LoadDefaultSurveyControl();
  static std::string GetDefaultSurveyControl() { return LoadDefaultSurveyControl(); }

  static void ApplySongDirection();
  // Sets the setting's default to the key's value when it is at least 0 and below `listCount`.
  static void ApplyValueWithinList(std::string_view key, int listCount, core::SettingName setting);
  static void ApplySongControl();
  static void ApplyShopPriceControl();
  static void ApplyBuildingPriceControl();
  static void ApplySurveyControl();
  static void ApplyBannerAdsControl();
};

}  // namespace purrlo::services
