/*
 * Decides by the prefix of a parameter's name which type its value is sent as. TypeByName picks
 * ToInt or ToFloat, which take numbers directly and parse text, and gets back either a value or a
 * fault. A converted value goes out under the name without its prefix; after a fault the parameter
 * falls back to text, so a value that does not convert does not cost the report that parameter.
 */
#include "services/analytics/parameter_typing.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "core/game_system.h"

namespace purrlo::services {
namespace {

using core::GameSystem;
using core::LogLevel;

// Either the value, or what kept it from being one.
template <typename Number>
struct Converted {
  std::optional<Number> value;
  std::string fault;
};

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For "  42 " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The whole text, with blanks around it and a leading plus allowed, as a person would write it.
template <typename Number>
Converted<Number> Parse(const std::string& text) {
  std::string_view digits = Trimmed(text);
  // std::from_chars accepts neither leading blanks nor a plus, so both are removed before it runs.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error == std::errc::result_out_of_range) {
    return {std::nullopt, fmt::format("\"{}\" is out of range", text)};
  }
  // The whole text must be used up, so "12px" fails although 12 was read. "3.7" fails as a whole
  // number too, while the float 3.7 is rounded to 4 by ToInt.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    constexpr const char* kKind = std::is_integral_v<Number> ? "a whole number" : "a number";
    return {std::nullopt, fmt::format("\"{}\" is not {}", text, kKind)};
  }
  return {number, {}};
}

Converted<int> ToInt(const std::variant<int, float, std::string>& value) {
  if (const int* whole = std::get_if<int>(&value)) return {*whole, {}};
  if (const float* number = std::get_if<float>(&value)) {
    // To the nearest, and halves to the even neighbour.
    const double rounded = std::nearbyint(*number);
    // The limits are doubles because a float cannot hold 2147483647 and would round it up to
    // 2147483648, letting through a value that overflows the cast below. NaN and infinity are
    // stopped here as well.
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    if (!std::isfinite(rounded) || rounded < kLowest || rounded > kHighest) {
      return {std::nullopt, fmt::format("{} is out of range of a whole number", *number)};
    }
    return {static_cast<int>(rounded), {}};
  }
  return Parse<int>(std::get<std::string>(value));
}

Converted<float> ToFloat(const std::variant<int, float, std::string>& value) {
  // A float holds whole numbers exactly up to 16777216; 16777217 becomes 16777216 here.
  if (const int* whole = std::get_if<int>(&value)) return {static_cast<float>(*whole), {}};
  if (const float* number = std::get_if<float>(&value)) return {*number, {}};
  return Parse<float>(std::get<std::string>(value));
}

// The name must begin with the prefix, which TypeByName checks first. The result points into name,
// so name must outlive it.
std::string_view WithoutPrefix(const std::string& name, std::string_view prefix) {
  return std::string_view(name).substr(prefix.size());
}

}  // namespace

std::string TextOf(const ReportParameter& parameter) {
  if (const int* whole = std::get_if<int>(&parameter.value)) return std::to_string(*whole);
  if (const float* number = std::get_if<float>(&parameter.value)) return fmt::format("{}", *number);
  return std::get<std::string>(parameter.value);
}

// "int_song_score" with the text "42" becomes song_score = 42 as a 64-bit integer. With the text
// "abc" it goes out as int_song_score = abc, prefix kept.
TypedParameter TypeByName(const ReportParameter& parameter) {
  const std::string& name = parameter.name;
  std::string fault;
  if (name.starts_with(kIntPrefix)) {
    const Converted<int> converted = ToInt(parameter.value);
    if (converted.value) {
      const std::string shortName(WithoutPrefix(name, kIntPrefix));
      return {{shortName, std::int64_t{*converted.value}},
              fmt::format("\n{} = {} (int)", shortName, *converted.value)};
    }
    fault = converted.fault;
  } else if (name.starts_with(kFloatPrefix)) {
    const Converted<float> converted = ToFloat(parameter.value);
    if (converted.value) {
      const std::string shortName(WithoutPrefix(name, kFloatPrefix));
      return {{shortName, double{*converted.value}},
              fmt::format("\n{} = {} (float)", shortName, *converted.value)};
    }
    fault = converted.fault;
  }
  // Names without a known prefix arrive here too, with an empty fault, and so log nothing.
  if (!fault.empty()) GameSystem::Log("LogEvent Exception: " + fault, LogLevel::Error);
  const std::string text = TextOf(parameter);
  return {{name, text}, fmt::format("\n{} = {}", name, text)};
}

}  // namespace purrlo::services
