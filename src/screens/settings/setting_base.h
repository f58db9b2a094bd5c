#pragma once

#include <string>
#include <string_view>

#include "core/game_system.h"
#include "core/settings/setting_name.h"
#include "engine/base/event.h"
#include "engine/ui/label.h"
#include "screens/settings/setting_item.h"

namespace purrlo::screens {

// One row of the settings list, bound to one setting. It edits a value of its own and keeps the
// value that it last saved: the store hears of a change only when the screen has the row save,
// which is when the player leaves the screen.
class SettingBase : public SettingItem {
 public:
  struct Options {
    core::SettingName key;
    AdvancedVisibility visibility = AdvancedVisibility::AlwaysVisible;
    // Reset to defaults leaves the row alone.
    bool retainOnReset = false;
    // A change takes effect only in a new scene, which saving it asks for.
    bool resetSceneOnChange = false;
  };

  // After a row has saved a change, with its setting.
  static inline Event<core::SettingName> OnSettingChanged;

  SettingBase(const Options& options, Label& label)
      : SettingItem(options.visibility),
        key(options.key),
        label(label),
        retainOnReset(options.retainOnReset),
        ResetSceneOnChange(options.resetSceneOnChange) {}

  // A space before each capital that neither starts the text nor follows a space.
  static std::string AddSpacesToSentence(std::string_view text);
  static void InvokeOnSettingChange(core::SettingName key);

  // To the setting's default, to be saved with the rest; nothing when the row retains its value.
  virtual void ResetDefault() = 0;
  // From the store: the edited value is forgotten.
  virtual void Reload() = 0;
  // Stores a changed value. True when the scene must be loaded again for it to take effect.
  virtual bool SaveTempSettingValueAsNewDefaultValue() = 0;

  core::SettingName key;
  Ref<Label> label;
  bool retainOnReset;
  bool ResetSceneOnChange;

 protected:
  // A label that is not translated shows the setting's name in words.
  void OnActivate() override;
  std::string_view Name() const;
  // The line that a saved change leaves in the log.
  void LogChange(std::string_view oldValue, std::string_view newValue, core::LogLevel level) const;
};

}  // namespace purrlo::screens
