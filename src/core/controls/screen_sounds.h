#pragma once

#include "core/controls/button_id.h"

namespace purrlo::core {

// The buttons that open or close a screen of their own (the shop, the themes, the tower) play that
// screen's sound in place of a click.

// Whether the button of that id plays the sound of the screen it opens or closes.
bool HasScreenSound(ButtonID id);
// Plays the sound of the screen that the button of that id opens or closes, if it has one.
void PlayScreenSound(ButtonID id);

}  // namespace purrlo::core
