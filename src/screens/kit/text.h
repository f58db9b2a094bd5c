#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens::kit {

// A translated label over the whole of `parent` but for the margins, in the language's font. An
// empty key shows nothing until it is given a key or a text.
services::LocalizedText& AddText(Node& parent, const std::string& key, const TextStyle& style,
                                 const Insets& margins = {});

}  // namespace purrlo::screens::kit
