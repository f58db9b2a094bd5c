#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "screens/kit/look.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens::kit {

// A ribbon of a colour with a title on it, white with an ink outline: the headline of a window.
// Its ends fold back beside the band that carries the title.
struct RibbonParts {
  Node& node;
  Image& face;
  services::LocalizedText& title;
};

constexpr float kRibbonHeight = 130;

RibbonParts AddRibbon(Node& parent, const std::string& key, Color color, float width);

}  // namespace purrlo::screens::kit
