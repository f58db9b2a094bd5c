#pragma once

#include <functional>

#include "engine/ui/dropdown.h"
#include "screens/settings/setting_base.h"

namespace purrlo::screens {

// A row that picks one of a setting's options from a list. The setting stores the option's place.
class DropdownSettings : public SettingBase {
 public:
  using Listener = std::function<void(int index)>;

  DropdownSettings(const Options& options, Label& label, Dropdown& dropdown)
      : SettingBase(options, label), dropdown(dropdown) {}

  void ResetDefault() override;
  void Reload() override;
  bool SaveTempSettingValueAsNewDefaultValue() override;

  // The setting's options into the list, which is made tall enough for them.
  void Init();
  // Hears each option that the player picks.
  void SetListener(Listener listener) { _onSettingChanged = std::move(listener); }
  // What the store holds.
  int GetValue() const;

  virtual void UpdateCurrentValue(int /*index*/) {}
  virtual void OnValueChanged(int index);

  Ref<Dropdown> dropdown;
  // The height of a row of the open list, and the room above and below its rows.
  float itemSize = 80;
  float margin = 30;

 protected:
  void OnCreate() override { Init(); }
  // The options as the list shows them.
  virtual std::vector<Dropdown::Option> MakeOptions() const;

  int _tempValue = 0;
  int _savedValue = 0;
  Listener _onSettingChanged;
};

}  // namespace purrlo::screens
