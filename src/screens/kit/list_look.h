#pragma once

#include "engine/base/color.h"
#include "screens/kit/look.h"

// The colours of the screens that the home menu opens, as the shop of the style frames has them:
// a lavender room with paw prints, lilac tabs, and cream cards on a paper sheet, mint when chosen.
namespace purrlo::screens::kit {

// The wall, and the paw prints on it, a shade paler.
constexpr Color kLavender = Color::Hex(0xe4dcff);
constexpr Color kLavenderPaw = Color::Hex(0xf2eeff);
// A tab that is not the chosen one; the chosen one is paper, like the sheet below it.
constexpr Color kTabLilac = Color::Hex(0xcabcf7);
constexpr Color kCardRim = Color::Hex(0xecdcc4);
constexpr Color kChosenCard = Color::Hex(0xd8f5ee);
constexpr Color kChosenCardRim = kTeal;

}  // namespace purrlo::screens::kit
