#pragma once

#include "engine/scene/node.h"
#include "meta/wallet/currency_manager.h"

namespace purrlo::screens::kit {

// The coins as the style frames show them: a paper pill with the paw coin on its left and the
// balance in ink, as wide as the number needs. Its right edge keeps to `anchor` of the parent.
meta::CurrencyManager& AddCoinCounter(Node& parent, Vec2 anchor, Vec2 offset);

}  // namespace purrlo::screens::kit
