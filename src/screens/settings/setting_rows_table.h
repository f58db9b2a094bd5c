#pragma once

#include "core/settings/setting_name.h"
#include "screens/settings/setting_item.h"

// The rows of the settings list, as data: which setting each row edits and how, who sees it, the
// group it stands in and what it asks for; where the sliders run; and what the player's rows say.
namespace purrlo::screens::setting_rows {

using core::SettingName;
using enum SettingName;

enum class Kind { Toggle, Slider, Dropdown, Language };

// What a row asks for besides its value.
enum Flags : unsigned {
  kNoFlags = 0,
  // The change takes effect in a new scene, which leaving the screen then loads.
  kNewScene = 1,
  // Reset to defaults leaves it: it is progress rather than a preference.
  kRetainOnReset = 2,
  // A slider of whole numbers.
  kWhole = 4,
};

struct Row {
  SettingName setting;
  Kind kind;
  AdvancedVisibility visibility;
  // The header that the row stands under; none for the player's rows.
  const char* group;
  unsigned flags;
};

inline constexpr auto kShown = AdvancedVisibility::AlwaysVisible;
inline constexpr auto kAdmin = AdvancedVisibility::ShowOnAdvanced;
inline constexpr const char* kPlayer = nullptr;
// The headers' titles are also the keys under which their folding is kept, so they are never
// translated: only developers read them.
inline constexpr const char* kDeveloper = "Developer";
inline constexpr const char* kGameplay = "Gameplay";
inline constexpr const char* kCats = "Cats";

// Every setting that the game acts on, but the two cats' names, which the shop keeps. The values
// that the gameplay scene reads as it is made ask for a new scene.
inline constexpr Row kRows[] = {
    {Sound, Kind::Toggle, kShown, kPlayer, kNoFlags},
    {TouchSensitivity, Kind::Slider, kShown, kPlayer, kNewScene},
    {Language, Kind::Language, kShown, kPlayer, kNoFlags},
    {Latency, Kind::Slider, kShown, kPlayer, kNoFlags},
    {IsEndless, Kind::Toggle, kShown, kPlayer, kNewScene},

    {AdminMode, Kind::Toggle, kAdmin, kDeveloper, kNoFlags},
    {ShowDebugLogs, Kind::Toggle, kAdmin, kDeveloper, kNoFlags},
    {SettingName::LogLevel, Kind::Dropdown, kAdmin, kDeveloper, kNoFlags},
    {ShowPerformanceStats, Kind::Toggle, kAdmin, kDeveloper, kNewScene},
    {ShowSongTime, Kind::Toggle, kAdmin, kDeveloper, kNewScene},
    {ShowGameUI, Kind::Toggle, kAdmin, kDeveloper, kNoFlags},
    {TestSync, Kind::Toggle, kAdmin, kDeveloper, kNewScene},
    {PrintDebug, Kind::Toggle, kAdmin, kDeveloper, kNoFlags},
    {ReloadRemoteConfig, Kind::Toggle, kAdmin, kDeveloper, kNoFlags},
    {RemoveAds, Kind::Toggle, kAdmin, kDeveloper, kNoFlags},
    {RemoveRewardAds, Kind::Toggle, kAdmin, kDeveloper, kNoFlags},
    {UnlockAllSongs, Kind::Toggle, kAdmin, kDeveloper, kNoFlags},
    {UnlockAllItems, Kind::Toggle, kAdmin, kDeveloper, kNoFlags},
    {ShowSongCategories, Kind::Toggle, kAdmin, kDeveloper, kNoFlags},
    {NewHandIconUI, Kind::Toggle, kAdmin, kDeveloper, kNoFlags},
    {NativeFileBrowser, Kind::Toggle, kAdmin, kDeveloper, kNoFlags},
    {TutorialPassed, Kind::Toggle, kAdmin, kDeveloper, kRetainOnReset | kNewScene},
    {BoosterExtraHeartActive, Kind::Toggle, kAdmin, kDeveloper, kRetainOnReset},
    {TutorialDuration, Kind::Slider, kAdmin, kDeveloper, kNoFlags},
    {DailyRewardTime, Kind::Slider, kAdmin, kDeveloper, kWhole},

    {MoveSpeed, Kind::Slider, kAdmin, kGameplay, kNewScene},
    {StartDelay, Kind::Slider, kAdmin, kGameplay, kNewScene},
    {TimeStep, Kind::Slider, kAdmin, kGameplay, kNewScene},
    {ScorePerStep, Kind::Slider, kAdmin, kGameplay, kNewScene | kWhole},
    {StacksPerScoreStep, Kind::Slider, kAdmin, kGameplay, kNewScene | kWhole},
    {NoteScale, Kind::Slider, kAdmin, kGameplay, kNewScene},
    {LaneOffset, Kind::Slider, kAdmin, kGameplay, kNewScene},
    {CatHeightPercentage, Kind::Slider, kAdmin, kGameplay, kNewScene},
    {LifeCount, Kind::Slider, kAdmin, kGameplay, kNewScene | kWhole},
    {RewindTime, Kind::Slider, kAdmin, kGameplay, kNewScene},
    {InvincibleTime, Kind::Slider, kAdmin, kGameplay, kNewScene},
    {MissedNoteSpeedAccelerator, Kind::Slider, kAdmin, kGameplay, kNewScene | kWhole},

    {MaxCatScale, Kind::Slider, kAdmin, kCats, kNewScene},
    {ScaleTimeout, Kind::Slider, kAdmin, kCats, kNewScene},
    {MaxScaleHitCount, Kind::Slider, kAdmin, kCats, kNewScene | kWhole},
    {TweenTime, Kind::Slider, kAdmin, kCats, kNewScene},
    {ScaleCollider, Kind::Toggle, kAdmin, kCats, kNewScene},
    {CandyThemeBase, Kind::Toggle, kAdmin, kCats, kNewScene},
    {LeftObjectColor, Kind::Dropdown, kAdmin, kCats, kNewScene},
    {RightObjectColor, Kind::Dropdown, kAdmin, kCats, kNewScene},
    {LeftCatSkin, Kind::Dropdown, kAdmin, kCats, kNewScene},
    {RightCatSkin, Kind::Dropdown, kAdmin, kCats, kNewScene},
};

// Where each slider runs, and how its number reads. The sensitivity's ends are where the admin
// gesture counts.
struct SliderRange {
  SettingName setting;
  float min;
  float max;
  const char* format;
  float shownScale = 1;
};

inline constexpr SliderRange kSliderRanges[] = {
    {TouchSensitivity, 1, 8, "{:.1f}"},    {Latency, -0.3f, 0.3f, "{:.0f} ms", 1000},
    {TutorialDuration, 1, 30, "{:.1f} s"}, {DailyRewardTime, 0, 600, "{:.0f} s"},
    {MoveSpeed, 2, 15, "{:.2f}"},          {StartDelay, 0, 5, "{:.2f} s"},
    {TimeStep, 0.05f, 1, "{:.2f} s"},      {ScorePerStep, 1, 10, "{:.0f}"},
    {StacksPerScoreStep, 1, 10, "{:.0f}"}, {NoteScale, 0.5f, 2, "{:.2f}"},
    {LaneOffset, 0.5f, 3, "{:.2f}"},       {CatHeightPercentage, 0.2f, 0.6f, "{:.2f}"},
    {LifeCount, 1, 10, "{:.0f}"},          {RewindTime, 0, 3, "{:.2f} s"},
    {InvincibleTime, 0, 3, "{:.2f} s"},    {MissedNoteSpeedAccelerator, 0, 10, "{:.0f}"},
    {MaxCatScale, 1, 2, "{:.2f}"},         {ScaleTimeout, 0, 2, "{:.2f} s"},
    {MaxScaleHitCount, 1, 10, "{:.0f}"},   {TweenTime, 0, 2, "{:.2f} s"},
};

// What a player's row says, the glyph beside it, and a glyph for the setting switched off where
// it has one.
struct PlayerLook {
  SettingName setting;
  const char* labelKey;
  const char* icon;
  const char* offIcon = nullptr;
  const char* hintKey = nullptr;
};

inline constexpr PlayerLook kPlayerLooks[] = {
    {Sound, "setting_sound", "settings/speaker", "settings/speaker_off"},
    {TouchSensitivity, "setting_sensitivity", "settings/sensitivity"},
    {Language, "setting_language", "settings/globe"},
    {Latency, "setting_latency", "settings/offset", nullptr, "setting_latency_hint"},
    {IsEndless, "setting_endless", "settings/endless"},
};

}  // namespace purrlo::screens::setting_rows
