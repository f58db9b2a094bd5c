#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/text_field.h"

namespace purrlo::screens::kit {

// A cream box on paper that takes a line of typed text, in the language's font, with a translated
// hint while it is empty. Its size comes from whoever places it.
TextField& AddTextField(Node& parent, std::string name, const std::string& hintKey);

}  // namespace purrlo::screens::kit
