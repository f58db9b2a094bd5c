#pragma once

#include "engine/ui/toggle.h"
#include "screens/settings/setting_base.h"

namespace purrlo::screens {

// A row that switches a setting on and off, with something to show for each side. The admin-mode
// row is the exception to the rule of the list: it writes at once, since the screen itself turns
// on it, and from then on every save of the row asks for a new scene.
class ToggleSetting : public SettingBase {
 public:
  ToggleSetting(const Options& options, Label& label, Toggle& toggle, Node* groupOn = nullptr,
                Node* groupOff = nullptr)
      : SettingBase(options, label), toggle(toggle), groupOn(groupOn), groupOff(groupOff) {}

  void ResetDefault() override;
  void Reload() override;
  bool SaveTempSettingValueAsNewDefaultValue() override;

  void OnValueChanged(bool isOn);
  bool IsAdminModeRow() const { return key == core::SettingName::AdminMode; }

  Ref<Toggle> toggle;
  Ref<Node> groupOn;
  Ref<Node> groupOff;
  // Never cleared: only a new scene makes a new row.
  bool forceResetScene = false;

 private:
  void OnStart() override;
  void ShowGroups(bool isOn);

  bool _tempValue = false;
  bool _savedValue = false;
};

}  // namespace purrlo::screens
