#include "driver/preference_json.h"

#include <fmt/format.h>

#include <limits>

#include "driver/simulation.h"
#include "engine/base/json.h"
#include "engine/storage/preferences.h"

namespace purrlo::driver {
namespace {

template <typename Number>
Number Narrowed(const Json& json) {
  using Limits = std::numeric_limits<Number>;
  const auto number = json.get<double>();
  if (number < Limits::lowest() || number > Limits::max()) throw Refusal("the number is too large");
  return static_cast<Number>(number);
}

PreferenceValue ToValue(const Json& json) {
  if (json.is_boolean()) return json.get<bool>() ? 1 : 0;
  if (json.is_number_integer()) return Narrowed<int>(json);
  if (json.is_number_float()) return Narrowed<float>(json);
  if (json.is_string()) return json.get<std::string>();
  throw Refusal("a preference is a number, a text in double quotes, true, false or null");
}

}  // namespace

Json PreferenceAsJson(std::string_view key) {
  const PreferenceValue* value = Preferences::Find(key);
  if (value == nullptr) return nullptr;
  // By way of its shortest text, or 1.55 would come back as 1.5499999523162842.
  if (const float* real = std::get_if<float>(value)) return std::stod(fmt::to_string(*real));
  return std::visit([](const auto& content) { return Json(content); }, *value);
}

void StorePreference(std::string_view key, std::string_view json) {
  const Json value = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (value.is_null()) {
    Preferences::Delete(key);
  } else {
    Preferences::Set(key, ToValue(value));
  }
  if (!Preferences::Commit()) throw Refusal("the value is set but cannot be saved: see the log");
}

}  // namespace purrlo::driver
