/*
 * Reads and writes settings as preferences keyed by the setting's name, with a table of defaults
 * behind them. A getter looks for a stored value of a fitting kind first and otherwise converts
 * the default to the kind asked for. The setters all pass through `Store`, which compares the
 * value with the current default and either deletes the key or writes it. Replacing a default
 * therefore changes what unset settings read at once, and leaves stored values alone. Writing to
 * disk is a separate step, `SaveAll`, and telling listeners is another, `ApplySettings`.
 */
#include "core/settings/setting_manager.h"

#include <charconv>
#include <map>
#include <optional>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/storage/preferences.h"

namespace purrlo::core {
namespace {

using enum SettingName;
using Value = SettingManager::Value;
using Options = SettingManager::Options;

// The defaults that the game is built with. Switches have int defaults, and so do the two float
// settings whose default is no time at all. The two cats have none until the shop names them.
const std::vector<std::pair<SettingName, Value>> kBuiltInDefaults = {
    {Sound, 1},
    {Music, 1},
    {Vibration, 1},
    {StartDelay, 1.0f},
    {Theme, 0},
    {MoveSpeed, 6.5f},
    {TimeStep, 0.25f},
    {ScorePerStep, 3},
    {LaneOffset, 1.55f},
    {NoteScale, 1.0f},
    {Latency, 0},
    {InvincibleTime, 0},
    {CatHeightPercentage, 0.4f},
    {LifeCount, 1},
    {RewindTime, 1.0f},
    {MaxCatScale, 1.2f},
    {ScaleTimeout, 0.5f},
    {MaxScaleHitCount, 5},
    {TweenTime, 0.5f},
    {ScaleCollider, 1},
    {TestSync, 0},
    {StacksPerScoreStep, 5},
    {TouchSensitivity, 3.5f},
    {LeftObjectColor, 0},
    {RightObjectColor, 1},
    {MissedNoteSpeedAccelerator, 4},
    {AdminMode, 0},
    {LeftCatSkin, 0},
    {RightCatSkin, 1},
    {CandyThemeBase, 0},
    {EditorRequiredTouches, 2},
    {NativeFileBrowser, 1},
    {TutorialPassed, 0},
    {TutorialDuration, 10.0f},
    {RemoveAds, 0},
    {ShowPerformanceStats, 0},
    {ContentDirection, 2},
    {ShowDebugLogs, 0},
    {ShowSongTime, 0},
    {SettingName::LogLevel, 0},
    {PrintDebug, 0},
    {SongSelectionUx, 0},
    {UnlockAllItems, 0},
    {UnlockAllSongs, 0},
    {ShowGameUI, 1},
    {WeddingTheme, 0},
    {LagSimulator, 0},
    {IsEndless, 0},
    {DailyRewardTime, 0},
    {BoosterExtraHeartActive, 0},
    {RemoveRewardAds, 0},
    {ShowSongCategories, 1},
    {NewHandIconUI, 0},
    {Language, 0},
    {ReloadRemoteConfig, 0},
};

// In this and the lists below, a choice is known by its position, so reordering or inserting
// entries changes what an already stored number means. The built-in ContentDirection of 2, for
// example, is "Purrlo Cats".
const Options kContentDirections = {"Stompwick", "Single Cat", "Purrlo Cats", "All Songs"};
// The built-in defaults give the left side 0, "Brown", and the right side 1, "Pink".
const Options kObjectColors = {"Brown", "Pink"};
const Options kCharacterSkins = {"White", "Brown", "Black", "Yellow", "Santa", "Reindeer"};
const Options kLanguages = {
    "English",    "Vietnamese", "Spanish", "Portuguese",         "German",
    "Indonesian", "Japanese",   "Korean",  "Chinese_simplified", "Chinese_traditional"};
// The background themes, in the order of their numbers.
const Options kThemes = {"Default", "Wedding",   "Autumn",  "Spring",
                         "Winter",  "Wednesday", "Bedroom", "Livingroom"};
const Options kLogLevels = {"None", "Debug", "Warning", "Error", "Verbose"};
// A lasting empty list, because GetDropdownOptions returns a reference even for settings without
// choices.
const Options kNoOptions;

struct State {
  // A copy of the built-in table, so that SetDefault can change it while the constant list stays
  // as the starting point of a new state.
  std::map<SettingName, Value> defaults{kBuiltInDefaults.begin(), kBuiltInDefaults.end()};
};
PerRun<State> state;

std::string KeyOf(SettingName name) {
  return std::string(NameOf(name));
}

// Null when the setting has no default. The pointer leads into the map, so a later SetDefault for
// the same setting changes the value behind it.
const Value* FindDefault(SettingName name) {
  const auto found = state->defaults.find(name);
  return found != state->defaults.end() ? &found->second : nullptr;
}

// Reads the number at the start of the text and ignores the rest: "12abc" gives 12. Text that does
// not start with a number, or whose number does not fit an int, leaves the 0.
int ParseInt(std::string_view text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// Follows the same rule as ParseInt: "1.5x" gives 1.5, and text without a leading number gives 0.
float ParseFloat(std::string_view text) {
  float number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// The visitor has one overload for each kind in Value, so a new kind needs one here and in the two
// numeric default getters as well.
std::string TextOf(const Value& value) {
  struct {
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(float number) const { return fmt::format("{}", number); }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const std::string& text) const { return text; }
  } const spell;
  return std::visit(spell, value);
}

// Stores the value, or deletes the key when the value is the default.
void Store(SettingName name, const Value& value, PreferenceValue stored) {
  // Deleting, rather than writing the same value, keeps the setting tied to its default, so it
  // moves along if the default is replaced later.
  if (SettingManager::CheckDefaultValue(name, value)) {
    Preferences::Delete(KeyOf(name));
  } else {
    Preferences::Set(KeyOf(name), std::move(stored));
  }
}

// A number stored as the other kind of number still counts.
std::optional<float> StoredNumber(SettingName name) {
  // Empty both when the key is missing and when it holds something other than a number; GetFloat
  // then uses the default in either case.
  const PreferenceValue* stored = Preferences::Find(KeyOf(name));
  if (stored == nullptr) return std::nullopt;
  if (const int* whole = std::get_if<int>(stored)) return static_cast<float>(*whole);
  if (const float* number = std::get_if<float>(stored)) return *number;
  return std::nullopt;
}

}  // namespace

bool SettingManager::GetBool(SettingName name) {
  return GetInt(name) == 1;
}

int SettingManager::GetInt(SettingName name) {
  const PreferenceValue* stored = Preferences::Find(KeyOf(name));
  if (stored != nullptr) {
    // Only a stored int counts here. A stored float is passed over for the default, whereas
    // GetFloat accepts both kinds.
    if (const int* whole = std::get_if<int>(stored)) return *whole;
  }
  return GetIntDefault(name);
}

float SettingManager::GetFloat(SettingName name) {
  return StoredNumber(name).value_or(GetFloatDefault(name));
}

std::string SettingManager::GetString(SettingName name) {
  const PreferenceValue* stored = Preferences::Find(KeyOf(name));
  if (stored != nullptr) {
    if (const std::string* text = std::get_if<std::string>(stored)) return *text;
  }
  return GetStringDefault(name);
}

void SettingManager::SetBool(SettingName name, bool value) {
  // Goes through the int setter because switches have int defaults: a bool `true` would never
  // equal an int 1 in the comparison, and the key would not be deleted.
  SetInt(name, value ? 1 : 0);
}

void SettingManager::SetInt(SettingName name, int value) {
  // The value is passed twice, once to be compared with the default and once in the form that the
  // preferences store.
  Store(name, value, value);
}

void SettingManager::SetFloat(SettingName name, float value) {
  // The kind matters here: 1.0f for StartDelay equals its float default and deletes the key, but
  // 0.0f for Latency, whose built-in default is an int 0, is stored. GetFloat reads 0 either way.
  Store(name, value, value);
}

void SettingManager::SetString(SettingName name, std::string_view value) {
  Store(name, std::string(value), std::string(value));
}

int SettingManager::GetIntDefault(SettingName name) {
  const Value* value = FindDefault(name);
  if (value == nullptr) return 0;
  struct {
    int operator()(int number) const { return number; }
    // The cast drops the fraction: a MoveSpeed default of 6.5 reads as 6.
    int operator()(float number) const { return static_cast<int>(number); }
    int operator()(bool flag) const { return flag ? 1 : 0; }
    int operator()(const std::string& text) const { return ParseInt(text); }
  } const convert;
  return std::visit(convert, *value);
}

float SettingManager::GetFloatDefault(SettingName name) {
  const Value* value = FindDefault(name);
  if (value == nullptr) return 0;
  struct {
    float operator()(int number) const { return static_cast<float>(number); }
    float operator()(float number) const { return number; }
    float operator()(bool flag) const { return flag ? 1.f : 0.f; }
    float operator()(const std::string& text) const { return ParseFloat(text); }
  } const convert;
  return std::visit(convert, *value);
}

std::string SettingManager::GetStringDefault(SettingName name) {
  const Value* value = FindDefault(name);
  if (value == nullptr) return {};
  // Flags are spelled as digits here, in line with switches being ints; TextOf would give "True"
  // or "False", the form used in the log.
  if (const bool* flag = std::get_if<bool>(value)) return *flag ? "1" : "0";
  return TextOf(*value);
}

void SettingManager::SetDefault(SettingName name, Value value) {
  // The log line comes first because the next statement moves the value away.
  Log::Info("SetDefault:{}={}", NameOf(name), TextOf(value));
  // A key already stored stays stored, even if it now equals the new default; the comparison is
  // made only when a setter runs.
  state->defaults.insert_or_assign(name, std::move(value));
}

bool SettingManager::CheckDefaultValue(SettingName name, const Value& value) {
  const Value* registered = FindDefault(name);
  // Variants are equal only if they hold the same kind and the same value. A setting without a
  // default never matches, so whatever is set for it gets stored.
  return registered != nullptr && *registered == value;
}

const Options& SettingManager::GetDropdownOptions(SettingName name) {
  switch (name) {
    case Theme:
      return kThemes;
    case LeftObjectColor:
    case RightObjectColor:
      return kObjectColors;
    case LeftCatSkin:
    case RightCatSkin:
      return kCharacterSkins;
    case ContentDirection:
      return kContentDirections;
    case SettingName::LogLevel:
      return kLogLevels;
    case Language:
      return kLanguages;
    default:
      return kNoOptions;
  }
}

const Options& SettingManager::ContentDirections() {
  return kContentDirections;
}

const Options& SettingManager::Languages() {
  return kLanguages;
}

void SettingManager::SaveAll() {
  Preferences::Save();
}

void SettingManager::ApplySettings() {
  // Stores and saves nothing itself; it only raises the event.
  OnSettingsChanged.Raise();
}

}  // namespace purrlo::core
