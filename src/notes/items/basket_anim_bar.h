#pragma once

#include "engine/scene/node.h"

namespace purrlo::notes {

// Marks an item whose eating shows the cat's basket.
class BasketAnimBar : public Component {};

}  // namespace purrlo::notes
