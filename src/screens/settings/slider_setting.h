#pragma once

#include <string>

#include "engine/ui/slider.h"
#include "screens/settings/setting_base.h"

namespace purrlo::screens {

// A row that sets a number by a slider and shows it beside. A value is kept to two decimals, and
// a float moved by less than `epsilonChange` counts as unchanged, so that a finger's tremor saves
// nothing; an int counts by its whole part alone.
class SliderSetting : public SettingBase {
 public:
  struct Look {
    bool isInt = false;
    // How the number reads, as a format of one value, such as "{:.1f}".
    std::string format = "{:.2f}";
    // What the number is multiplied by to be read: 1000 shows seconds as milliseconds.
    float shownScale = 1;
  };

  SliderSetting(const Options& options, Label& label, Slider& slider, Label& value,
                const Look& look)
      : SettingBase(options, label),
        slider(slider),
        value(value),
        isInt(look.isInt),
        format(look.format),
        shownScale(look.shownScale) {}

  void ResetDefault() override;
  void Reload() override;
  bool SaveTempSettingValueAsNewDefaultValue() override;

  virtual void OnValueChanged(float sliderValue);
  // To two decimals, downwards.
  static float TruncateToHundredths(float number);

  Ref<Slider> slider;
  Ref<Label> value;
  bool isInt;
  std::string format;
  float shownScale;
  float epsilonChange = 0.01f;

 private:
  void OnStart() override;
  void ShowValue(float number);
  bool IsChanged() const;

  float _tempValue = 0;
  float _savedValue = 0;
};

}  // namespace purrlo::screens
