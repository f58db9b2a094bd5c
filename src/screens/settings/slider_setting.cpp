#include "screens/settings/slider_setting.h"

#include <fmt/core.h>

#include <cmath>

#include "core/settings/setting_manager.h"

namespace purrlo::screens {
namespace {

using core::SettingManager;

// A hundredth that a float spells as 0.2899999 is still 0.29, and two values a hundredth apart
// are that far apart even where their difference comes out a hair short.
constexpr float kFloatSlack = 1e-4f;

}  // namespace

float SliderSetting::TruncateToHundredths(float number) {
  return std::floor(number * 100 + kFloatSlack) / 100;
}

void SliderSetting::OnStart() {
  if (slider) slider->OnChanged.Listen(*this, [this](float number) { OnValueChanged(number); });
  Reload();
}

void SliderSetting::OnValueChanged(float sliderValue) {
  _tempValue = TruncateToHundredths(sliderValue);
  ShowValue(_tempValue);
}

void SliderSetting::Reload() {
  const float stored =
      isInt ? static_cast<float>(SettingManager::GetInt(key)) : SettingManager::GetFloat(key);
  ShowValue(stored);
  if (slider) slider->SetValueQuietly(stored);
  _tempValue = stored;
  _savedValue = stored;
}

void SliderSetting::ResetDefault() {
  if (retainOnReset || !slider) return;
  slider->SetValue(SettingManager::GetFloatDefault(key));
  ShowValue(slider->Value());
}

bool SliderSetting::IsChanged() const {
  if (isInt) return std::floor(_tempValue) != std::floor(_savedValue);
  return std::abs(_tempValue - _savedValue) >= epsilonChange - kFloatSlack;
}

bool SliderSetting::SaveTempSettingValueAsNewDefaultValue() {
  if (!IsChanged()) return false;
  LogChange(fmt::format("{}", _savedValue), fmt::format("{}", _tempValue), core::LogLevel::Error);
  _savedValue = _tempValue;
  if (isInt) {
    SettingManager::SetInt(key, static_cast<int>(std::floor(_tempValue)));
  } else {
    SettingManager::SetFloat(key, _tempValue);
  }
  InvokeOnSettingChange(key);
  return ResetSceneOnChange;
}

void SliderSetting::ShowValue(float number) {
  if (!value) return;
  // Adding zero turns a negative zero into a zero that reads without its sign.
  const float shown = (isInt ? std::floor(number) : number * shownScale) + 0.f;
  value->SetText(fmt::format(fmt::runtime(format), shown));
}

}  // namespace purrlo::screens
