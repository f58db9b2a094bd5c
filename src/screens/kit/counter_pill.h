#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace purrlo::screens::kit {

struct CounterPill {
  Node& node;
  Label& number;
};

// A count as the style frames show the coins: a paper pill with `icon` overhanging its left end
// and the number in ink, as wide as the number needs. Its right edge keeps to `anchor` of the
// parent.
CounterPill AddCounterPill(Node& parent, std::string name, const std::string& icon, Vec2 anchor,
                           Vec2 offset);

}  // namespace purrlo::screens::kit
