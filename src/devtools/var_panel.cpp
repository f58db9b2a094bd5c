/*
 * Ties a slider, a toggle and a text prompt to one tunable each, with the row supplying caption,
 * getter and setter. OnStart reads the tunable, shows it and only then starts listening, so
 * without a Tunables instance the caption stands and the control changes nothing. From then on
 * each handler passes its new value through Write. The prompt alone parses typed text, and it
 * keeps the last accepted number to fall back on.
 */
#include "devtools/var_panel.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_system.h"
#include "devtools/number_text.h"

namespace purrlo::devtools {
namespace {

using tuning::Tunables;

// Null outside a gameplay scene, where there is nothing to tune.
std::optional<float> Read(const tuning::Row& row) {
  const Tunables* tunables = Tunables::Instance();
  if (tunables == nullptr) return std::nullopt;
  return row.tunable.get(*tunables);
}

void Write(const tuning::Row& row, float value) {
  if (Tunables* tunables = Tunables::Instance()) row.tunable.set(*tunables, value);
}

// A whole row's plain form is the whole number, which a float would put in powers of ten.
std::string Text(float value, int decimals, bool isWhole) {
  if (decimals != tuning::kPlain) return FixedText(value, decimals);
  if (isWhole) return fmt::format("{}", static_cast<long long>(value));
  // Adding zero turns a negative zero into one that reads without its sign.
  return fmt::format("{}", value + 0.f);
}

// Strips spaces only, not tabs. Nothing but spaces gives an empty view, which Parse refuses
// because from_chars finds no digits in it.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The typed text as the row's kind of number: a whole number for a whole row. Anything else, and
// an endless number, is none.
std::optional<float> Parse(std::string_view typed, bool isWhole) {
  const std::string_view text = Trimmed(typed);
  const char* end = text.data() + text.size();
  if (isWhole) {
    int whole = 0;
    // from_chars stops at the first character that it cannot use, so "12.5" stops at the point and
    // is refused; a number too large for int comes back as an error.
    const auto [stop, error] = std::from_chars(text.data(), end, whole);
    if (error != std::errc() || stop != end) return std::nullopt;
    return static_cast<float>(whole);
  }
  float number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars also accepts "inf" and "nan", hence the last test.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

void VarPanelSlider::OnCreate() {
  parts_.varNameText.SetText(row_.caption);
}

void VarPanelSlider::OnStart() {
  const std::optional<float> value = Read(row_);
  if (!value) return;
  parts_.slider.SetValueQuietly(*value);
  parts_.varDisplayText.SetText(Text(*value, row_.startFormat, row_.isWhole));
  // Listening begins only now, so the text keeps startFormat until the first change brings
  // changeFormat.
  parts_.slider.OnChanged.Listen(*this, [this](float newValue) { OnSliderValueChanged(newValue); });
}

void VarPanelSlider::OnSliderValueChanged(float newValue) {
  parts_.varDisplayText.SetText(Text(newValue, row_.changeFormat, row_.isWhole));
  Write(row_, newValue);
}

void VarPanelToggle::OnCreate() {
  parts_.varNameText.SetText(row_.caption);
}

void VarPanelToggle::OnStart() {
  const std::optional<float> value = Read(row_);
  if (!value) return;
  // Any nonzero value counts as on; a 0.5 stays in the tunable until the toggle is switched, which
  // writes 1 or 0.
  isOn = *value != 0;
  parts_.toggle.SetOnQuietly(isOn);
  parts_.toggle.OnChanged.Listen(*this, [this](bool newValue) { OnToggleValueChanged(newValue); });
}

void VarPanelToggle::OnToggleValueChanged(bool newValue) {
  isOn = newValue;
  Write(row_, isOn ? 1 : 0);
}

void VarPanelPrompt::OnCreate() {
  parts_.varNameText.SetText(row_.caption);
  ShowEditing(false);
}

void VarPanelPrompt::OnStart() {
  const std::optional<float> value = Read(row_);
  if (!value) return;
  varValue = *value;
  parts_.promptButtonText.SetText(Text(varValue, tuning::kPlain, row_.isWhole));
  parts_.promptButton.OnClick.Listen(*this, [this](core::ButtonID) { OnPromptButtonClicked(); });
  parts_.okButton.OnClick.Listen(*this, [this](core::ButtonID) { OnFinishEditVar(); });
}

void VarPanelPrompt::OnPromptButtonClicked() {
  // A second click would otherwise replace what has been typed with the button's text.
  if (parts_.editor.IsActiveSelf()) return;
  ShowEditing(true);
  parts_.inputField.SetText(parts_.promptButtonText.Text());
  parts_.inputField.BeginEditing();
}

void VarPanelPrompt::OnFinishEditVar() {
  const std::optional<float> typed = Parse(parts_.inputField.Text(), row_.isWhole);
  if (!typed) return;
  // Zero and below still close the editor: with 5 held, typing -2 logs the warning, leaves the
  // tunable alone and puts 5 back in both texts.
  if (*typed <= 0) {
    core::GameSystem::Log("Invalid value", core::LogLevel::Warning);
  } else {
    varValue = *typed;
    Write(row_, varValue);
  }
  const std::string shown = Text(varValue, tuning::kPlain, row_.isWhole);
  parts_.inputField.SetText(shown);
  parts_.promptButtonText.SetText(shown);
  ShowEditing(false);
}

void VarPanelPrompt::ShowEditing(bool isEditing) {
  parts_.editor.SetActive(isEditing);
}

}  // namespace purrlo::devtools
