// The typed getters of RemoteConfig, and how each falls back on the built-in default.

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/game_system.h"
#include "services/remote/remote_config.h"

namespace purrlo::services {
namespace {

using core::GameSystem;
using core::LogLevel;

// The default in the kind that the getter answers with: a number as that number, a flag as 1 or
// 0, a text as nothing.
template <typename T>
T DefaultAs(std::string_view key) {
  const std::optional<RemoteConfig::Value> value = RemoteConfig::GetDefault(key);
  if (!value) return T{};
  return std::visit(
      [](const auto& known) -> T {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(known)>>) {
          return static_cast<T>(known);
        } else {
          return T{};
        }
      },
      *value);
}

// Never with the value itself, which may be a secret.
void LogFailure(const char* getter, std::string_view key, std::string_view fault) {
  GameSystem::Log(fmt::format("RemoteConfig {} Exception:{} error={}", getter, key, fault),
                  LogLevel::Error);
}

// A comma is a decimal point, as some keyboards type it, and never separates thousands.
std::optional<float> ReadNumber(std::string text) {
  std::ranges::replace(text, ',', '.');
  constexpr std::string_view kBlanks = " \t\r\n";
  text.erase(text.find_last_not_of(kBlanks) + 1);
  text.erase(0, text.find_first_not_of(kBlanks));
  if (text.starts_with('+')) text.erase(0, 1);

  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const auto narrowed = static_cast<float>(number);
  if (!std::isfinite(narrowed)) return std::nullopt;
  return narrowed;
}

}  // namespace

float RemoteConfig::GetFloatConfig(std::string_view key) {
  const std::optional<std::string> text = RemoteValues::Text(key);
  if (!text) return DefaultAs<float>(key);
  if (const std::optional<float> number = ReadNumber(*text)) return *number;
  LogFailure("GetFloat", key, "not a finite number");
  return DefaultAs<float>(key);
}

int RemoteConfig::GetIntConfig(std::string_view key) {
  if (!RemoteValues::Text(key)) return DefaultAs<int>(key);
  if (const std::optional<std::int64_t> number = RemoteValues::Integer(key)) {
    // The low 32 bits, as a signed number.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*number));
  }
  LogFailure("GetInt", key, "not a whole number");
  return DefaultAs<int>(key);
}

bool RemoteConfig::GetBoolConfig(std::string_view key) {
  if (!RemoteValues::Text(key)) return DefaultAs<bool>(key);
  if (const std::optional<bool> flag = RemoteValues::Flag(key)) return *flag;
  LogFailure("GetBool", key, "not a flag");
  return DefaultAs<bool>(key);
}

std::optional<std::string> RemoteConfig::GetStringConfig(std::string_view key) {
  if (std::optional<std::string> text = RemoteValues::Text(key)) return text;
  const std::optional<Value> value = GetDefault(key);
  if (value == std::nullopt) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&*value)) return *text;
  return std::visit([](const auto& known) { return fmt::format("{}", known); }, *value);
}

}  // namespace purrlo::services
