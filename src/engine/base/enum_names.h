#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The names of an enum class's values, as they are declared. Stored keys and analytics events are
// made of them, so there is no second list that could fall out of step. Values count up from 0,
// and may leave gaps of fewer than 16.
namespace purrlo::engine {
namespace enum_names {

constexpr int kBlock = 16;

// The compiler spells a named value "...Value = Color::Red]" and any other "...Value = (Color)7]".
template <auto Value>
constexpr auto Spell() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(" :)") + 1);
  const bool isNumber = text[0] >= '0' && text[0] <= '9';
  return isNumber ? std::string_view() : text;
}

template <typename Enum, int First, int... Offsets>
void Collect(std::vector<std::string_view>& names, std::integer_sequence<int, Offsets...> block) {
  if constexpr (!(Spell<static_cast<Enum>(First + Offsets)>().empty() && ...)) {
    names.insert(names.end(), {Spell<static_cast<Enum>(First + Offsets)>()...});
    Collect<Enum, First + kBlock>(names, block);
  }
}

template <typename Enum>
const std::vector<std::string_view>& ByValue() {
  static const auto names = [] {
    std::vector<std::string_view> found;
    Collect<Enum, 0>(found, std::make_integer_sequence<int, kBlock>());
    return found;
  }();
  return names;
}

}  // namespace enum_names

// Empty for a value that has no name.
template <typename Enum>
std::string_view NameOf(Enum value) {
  const auto& names = enum_names::ByValue<Enum>();
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names[index] : std::string_view();
}

template <typename Enum>
std::vector<Enum> ValuesOf() {
  const auto& names = enum_names::ByValue<Enum>();
  std::vector<Enum> values;
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (!names[index].empty()) values.push_back(static_cast<Enum>(index));
  }
  return values;
}

template <typename Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const Enum value : ValuesOf<Enum>()) {
    if (NameOf(value) == name) return value;
  }
  return std::nullopt;
}

}  // namespace purrlo::engine
