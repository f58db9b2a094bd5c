#pragma once

#include <string>

#include "core/popups/text_face.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace purrlo::screens::kit {

// A translated label over the whole of `parent` but for the margins. An empty key shows nothing
// until it is given a key or a text.
core::TextFace& AddText(Node& parent, const std::string& key, const TextStyle& style,
                        const Insets& margins = {});

}  // namespace purrlo::screens::kit
