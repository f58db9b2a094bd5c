#pragma once

#include "engine/scene/node.h"
#include "screens/survey/survey_page_ui.h"

namespace purrlo::screens {

// The survey's page: a paper window over whatever stands behind it, which starts closed.
SurveyPageUI& BuildSurveyPage(Node& parent);

}  // namespace purrlo::screens
