#pragma once

#include <string>

#include "engine/ui/translated_label.h"

namespace purrlo::screens {

// A translated text with a number in it, such as "Reward in {0}", in whichever language.
class CountdownLabel : public TranslatedLabel {
 public:
  using TranslatedLabel::TranslatedLabel;

  void SetNumber(int number);
  void UpdateTranslation(const std::string* translation) override;

 private:
  int number_ = 0;
};

}  // namespace purrlo::screens
