#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace purrlo::engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

}  // namespace purrlo::engine
