#pragma once

#include "engine/base/event.h"

namespace purrlo::services {

// What the settings list tells the game about its language row.
struct LanguageEvents {
  // Raised with the number of the language that the player has picked.
  static inline Event<int> OnLanguageChanged;
};

}  // namespace purrlo::services
