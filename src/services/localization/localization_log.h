#pragma once

#include <fmt/format.h>

#include <string_view>

#include "core/game_system.h"

namespace purrlo::services {

// Every line that localization writes begins with these words.
constexpr std::string_view kLocalizationLog = "Localization Manager";

inline void LogLocalization(std::string_view rest, core::LogLevel level) {
  core::GameSystem::Log(fmt::format("{}{}", kLocalizationLog, rest), level);
}

}  // namespace purrlo::services
