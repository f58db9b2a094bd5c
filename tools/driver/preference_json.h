#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace purrlo::driver {

// Null when the key is absent.
nlohmann::json PreferenceAsJson(std::string_view key);

// Writes and saves a value given as JSON: 2 is an integer and 2.0 a float, true and false are 1 and
// 0, and null deletes the key. Throws Refusal.
void StorePreference(std::string_view key, std::string_view json);

}  // namespace purrlo::driver
