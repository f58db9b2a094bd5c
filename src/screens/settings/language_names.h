#pragma once

#include <string>

#include "engine/base/namespace.h"
#include "engine/text/font.h"
#include "services/localization/localized_language.h"

namespace purrlo::screens {

// What a language calls itself, so that a player finds their own in the list whatever the game
// is shown in.
std::string OwnName(services::LocalizedLanguage language);
// The face that writes that name as its readers write it: the Chinese and Korean names take the
// shapes of their own scripts, which the game's Japanese fallback would not give them.
Font OwnNameFont(services::LocalizedLanguage language);

}  // namespace purrlo::screens
