#pragma once

#include "engine/ui/image.h"
#include "screens/settings/dropdown_settings.h"

namespace purrlo::screens {

// The row of the language, whose options are flags beside each language's own name. A pick is
// handed to the localization at once, which fetches the language's fonts where it must; the row
// stores the language only once it has been applied, and goes back to the default language when
// its fonts cannot be had.
class LanguageDropdownSetting : public DropdownSettings {
 public:
  LanguageDropdownSetting(const Options& options, Label& label, Dropdown& dropdown,
                          Image& curOptionImage)
      : DropdownSettings(options, label, dropdown), curOptionImage(curOptionImage) {}

  void Reload() override;
  // Refuses while the localization has no font to show the language in.
  bool SaveTempSettingValueAsNewDefaultValue() override;
  void UpdateCurrentValue(int index) override;
  void OnValueChanged(int index) override;

  void OnNewLanguageAppliedInSetting(int index);
  void ResetDefaultWithoutNotify();

  // The flag of the chosen language.
  Ref<Image> curOptionImage;

 private:
  void OnActivate() override;
  void ShowFlags();
};

}  // namespace purrlo::screens
