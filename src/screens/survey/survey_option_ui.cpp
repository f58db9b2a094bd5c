#include "screens/survey/survey_option_ui.h"

#include "services/survey/survey_manager.h"

namespace purrlo::screens {

using services::SurveyManager;

SurveyOptionUI::SurveyOptionUI(const Parts& parts)
    : _optionText(parts.optionText),
      _background(parts.background),
      _colorStateBG(parts.colorStateBG),
      _colorStateText(parts.colorStateText),
      button(parts.button) {}

void SurveyOptionUI::OnActivate() {
  Follow(button->OnClick, [this](core::ButtonID) { OptionClick(); });
}

void SurveyOptionUI::InitOption(const services::SurveyOption& data, std::function<void()> onClick) {
  _data = data;
  // So that a player's script, or a test, can pick an answer by its id.
  GetNode().SetName(_data.id);
  SetColors(false);
  if (onClick) _onOptionClick = std::move(onClick);
  if (_data.id == SurveyManager::DECLINE_BTN_ID) {
    _optionText.ShowKey(kDeclineTextKey);
    // The skip answer is words alone, so that it does not look like one of the answers.
    if (Image* background = _background.Get()) background->color = Color{1, 1, 1, 0};
  } else {
    // The remote survey words its own questions and answers.
    _optionText.ShowText(_data.title);
  }
}

void SurveyOptionUI::OptionClick() {
  if (!IsInteractable()) return;
  SetDisabled();
  SetColors(true);
  if (_onOptionClick) _onOptionClick();
}

void SurveyOptionUI::SetDisabled() {
  if (core::ButtonExtended* tapped = button.Get()) tapped->SetInteractable(false);
}

void SurveyOptionUI::ResetButton() {
  if (core::ButtonExtended* tapped = button.Get()) tapped->SetInteractable(true);
  SetColors(false);
}

bool SurveyOptionUI::IsInteractable() const {
  const core::ButtonExtended* tapped = button.Get();
  return tapped != nullptr && tapped->Interactable();
}

void SurveyOptionUI::SetColors(bool isChosen) {
  if (core::ColorState* state = _colorStateBG.Get()) state->SetColor(isChosen);
  if (core::ColorState* state = _colorStateText.Get()) state->SetColor(isChosen);
}

}  // namespace purrlo::screens
