#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "services/survey/survey_data.h"

namespace purrlo::services {

// The one page view on which the survey shows its pages, one after another. The screens draw it;
// the survey knows it by this face alone.
class SurveyPageView : public Component {
 public:
  // A page ended: with the question's id and the chosen option's id, or with both empty for a page
  // that ended by itself. Raised once a page.
  static inline Event<const std::string&, const std::string&> OnCurrentSurveyPageFinish;

  // Shows the page in place of the one before.
  virtual void InitPageUI(const SurveyPageData& pageData) = 0;
};

}  // namespace purrlo::services
