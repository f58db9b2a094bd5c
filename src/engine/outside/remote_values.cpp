/*
 * Keeps the remote values in separate tables and reads them by type. Fetch only puts the
 * provider's answer aside; Activate copies it into the active table, where Text looks first before
 * it turns to the defaults. Integer and Flag both start from Text and parse its string anew on
 * each call.
 */
#include "engine/outside/remote_values.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/base/per_run.h"
#include "engine/outside/web_remote_provider.h"

namespace purrlo::engine {
namespace {

// Up to here a double holds every whole number.
constexpr double kLargestExactDouble = 0x1p53;

struct State {
  std::unique_ptr<RemoteProvider> provider = std::make_unique<WebRemoteProvider>();
  RemoteTable defaults;
  RemoteProvider::Answer fetched;
  RemoteTable active;
};
PerRun<State> state;

// The value in lower case and without the blanks around it; empty when there is none.
std::string WordOf(std::string_view key) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::string word = RemoteValues::Text(key).value_or("");
  // For a text of blanks alone, npos + 1 wraps to 0 and the whole text goes.
  word.erase(word.find_last_not_of(kBlanks) + 1);
  word.erase(0, word.find_first_not_of(kBlanks));
  // The unsigned char matters: tolower is undefined for a negative char, such as a byte of UTF-8
  // may be.
  std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
  return word;
}

template <typename Number>
std::optional<Number> Parse(std::string_view word) {
  Number number{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // from_chars stops at the first character that does not fit, so "12px" would pass as 12 without
  // the check of `end`.
  if (error != std::errc() || end != word.end()) return std::nullopt;
  return number;
}

}  // namespace

void RemoteValues::Use(std::unique_ptr<RemoteProvider> provider) {
  state->provider = std::move(provider);
}

void RemoteValues::SetDefaults(const Defaults& defaults) {
  const auto spell = [](const auto& value) { return fmt::format("{}", value); };
  state->defaults.clear();
  // Defaults become texts as well, so they are parsed like fetched values: true is kept as "true".
  // Of two equal keys the later wins.
  for (const auto& [key, value] : defaults) state->defaults[key] = std::visit(spell, value);
}

void RemoteValues::Fetch(std::chrono::seconds maxAge, std::function<void()> onDone) {
  state->provider->Fetch(ThisRun(), maxAge,
                         [onDone = std::move(onDone)](RemoteProvider::Answer answer) {
                           state->fetched = std::move(answer);
                           onDone();
                         });
}

bool RemoteValues::LastFetchSucceeded() {
  return state->fetched.succeeded;
}

bool RemoteValues::Activate() {
  // Copies rather than moves, so that a second call without a new fetch finds equal tables and
  // returns false.
  return std::exchange(state->active, state->fetched.values) != state->fetched.values;
}

std::optional<std::string> RemoteValues::Text(std::string_view key) {
  for (const RemoteTable* table : {&state->active, &state->defaults}) {
    if (const auto entry = table->find(key); entry != table->end()) return entry->second;
  }
  return std::nullopt;
}

std::optional<std::int64_t> RemoteValues::Integer(std::string_view key) {
  const std::string word = WordOf(key);
  // Tried first because a double would round integers above 2^53. The second attempt is for
  // spellings such as "3.0" or "1e3"; 3.5 fails the comparison with trunc.
  if (const auto integer = Parse<std::int64_t>(word)) return integer;
  const auto number = Parse<double>(word);
  const bool isWhole =
      number && std::abs(*number) <= kLargestExactDouble && *number == std::trunc(*number);
  return isWhole ? std::optional(static_cast<std::int64_t>(*number)) : std::nullopt;
}

std::optional<bool> RemoteValues::Flag(std::string_view key) {
  const std::string word = WordOf(key);
  if (word == "true" || word == "yes" || word == "on" || word == "1") return true;
  if (word == "false" || word == "no" || word == "off" || word == "0") return false;
  return std::nullopt;
}

}  // namespace purrlo::engine
