#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/outside/remote_provider.h"

namespace purrlo::engine {

// The values that can be changed after the game has shipped. Fetching changes nothing that is read
// until they are activated, so the game chooses the moment.
class RemoteValues {
 public:
  using Default = std::variant<bool, int, float, std::string>;
  using Defaults = std::vector<std::pair<std::string, Default>>;

  // In place of WebRemoteProvider.
  static void Use(std::unique_ptr<RemoteProvider> provider);

  static void SetDefaults(const Defaults& defaults);
  // `onDone` is called in a later frame, whatever the outcome.
  static void Fetch(std::chrono::seconds maxAge, std::function<void()> onDone);
  static bool LastFetchSucceeded();
  // Returns whether the values differ from those that were active.
  static bool Activate();

  // The active value, or else the default. There is none for an unknown key, or for a value that is
  // not of the type.
  static std::optional<std::string> Text(std::string_view key);
  // A whole number, however it is written: 3, 3.0 or " 3".
  static std::optional<std::int64_t> Integer(std::string_view key);
  // true, yes, on or 1; false, no, off or 0. In any case.
  static std::optional<bool> Flag(std::string_view key);
};

}  // namespace purrlo::engine
