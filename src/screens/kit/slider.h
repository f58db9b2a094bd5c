#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/slider.h"

namespace purrlo::screens::kit {

// A paper track that fills pink up to a sun-coloured knob. It is as wide as `parent` and as tall
// as a finger.
Slider& AddSlider(Node& parent, std::string name, const Slider::Range& range);

}  // namespace purrlo::screens::kit
