#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/settings/setting_name.h"
#include "engine/base/event.h"

namespace purrlo::core {

// The one store of the player's options, the developers' switches and the tunables of play. Each
// setting lives in the preferences under its name. Beside the stored values it keeps a default for
// each, which remote configuration may replace while the game runs: a setting that the player never
// changed follows its default, and writing the default deletes the key.
class SettingManager {
 public:
  // A default keeps its kind: an int 0 differs from a float 0, and switches have int defaults.
  using Value = std::variant<int, float, bool, std::string>;
  using Options = std::vector<std::string>;

  // Screens that were left raise it, so that whoever reads settings reads them again.
  static inline Event<> OnSettingsChanged;

  // True only when the stored or default integer is exactly 1.
  static bool GetBool(SettingName name);
  static int GetInt(SettingName name);
  static float GetFloat(SettingName name);
  static std::string GetString(SettingName name);

  // None of these saves. A value equal to the default, in kind and value, deletes the key.
  static void SetBool(SettingName name, bool value);
  static void SetInt(SettingName name, int value);
  static void SetFloat(SettingName name, float value);
  static void SetString(SettingName name, std::string_view value);

  // The default as the kind asked for; 0 or empty when none is registered.
  static int GetIntDefault(SettingName name);
  static float GetFloatDefault(SettingName name);
  static std::string GetStringDefault(SettingName name);
  // Adds or replaces the default, and logs it.
  static void SetDefault(SettingName name, Value value);
  // True when `value` is the registered default, which the setters then delete instead of storing.
  static bool CheckDefaultValue(SettingName name, const Value& value);

  // The choices of a setting that is picked from a list, by position; empty for any other.
  static const Options& GetDropdownOptions(SettingName name);
  static const Options& ContentDirections();
  static const Options& Languages();

  static void SaveAll();
  static void ApplySettings();
};

}  // namespace purrlo::core
