#pragma once

#include "services/localization/localized_text.h"

namespace purrlo::services {

// The title of the general download pop-up, which keeps its text while the pop-up is up.
class LocalizedPopupDownloadGeneral : public LocalizedText {
 public:
  using LocalizedText::LocalizedText;

  void UpdateTranslation(const std::string* translation) override {
    if (!ignoreUpdateTranslation_) LocalizedText::UpdateTranslation(translation);
  }

  bool IgnoreUpdateTranslation() const { return ignoreUpdateTranslation_; }
  void SetIgnoreUpdateTranslation(bool ignore) { ignoreUpdateTranslation_ = ignore; }

 private:
  bool ignoreUpdateTranslation_ = false;
};

}  // namespace purrlo::services
