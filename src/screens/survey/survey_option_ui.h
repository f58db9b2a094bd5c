#pragma once

#include <functional>

#include "core/controls/button_extended.h"
#include "core/popups/text_face.h"
#include "core/ui/color_state.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "services/survey/survey_data.h"

namespace purrlo::screens {

// One answer of a survey page: a button that shows the answer's words, takes one tap, and stays
// lit in the chosen colours once it has been picked.
class SurveyOptionUI : public Component {
 public:
  // The words of the skip answer, which is the game's own.
  static constexpr const char* kDeclineTextKey = "survey_decline";

  struct Parts {
    core::TextFace& optionText;
    Image& background;
    core::ColorState& colorStateBG;
    core::ColorState& colorStateText;
    core::ButtonExtended& button;
  };

  explicit SurveyOptionUI(const Parts& parts);

  // `onClick` may be empty, and then the one from before stays.
  void InitOption(const services::SurveyOption& data, std::function<void()> onClick);
  // A tap: the button takes no more, shows itself chosen, and answers.
  void OptionClick();
  void SetDisabled();
  void ResetButton();

  const services::SurveyOption& Data() const { return _data; }
  bool IsInteractable() const;

 private:
  void OnActivate() override;
  void SetColors(bool isChosen);

  core::TextFace& _optionText;
  std::function<void()> _onOptionClick;
  services::SurveyOption _data;
  Ref<Image> _background;
  Ref<core::ColorState> _colorStateBG;
  Ref<core::ColorState> _colorStateText;
  Ref<core::ButtonExtended> button;
};

}  // namespace purrlo::screens
