#pragma once

#include "services/localization/localized_text.h"

namespace purrlo::services {

// The About text of the current language, which is a file rather than a translation. In a
// language without one it keeps what it showed.
class LocalizedAbout : public LocalizedText {
 public:
  // Its key is never read.
  using LocalizedText::LocalizedText;

  void UpdateTranslation(const std::string* translation) override;
};

}  // namespace purrlo::services
