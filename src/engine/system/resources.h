#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace purrlo::engine {

// A file that the game cannot run without is missing or malformed. The message names it.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::filesystem::path& file, std::string_view fault);
};

// The files packaged with the game, named from the folder "assets" beside the executable, or from
// share/purrlo-cats beside its folder once installed.
class Resources {
 public:
  using JsonReader = std::function<void(const nlohmann::json&)>;

  static std::filesystem::path Path(std::string_view name);
  static bool Exists(std::string_view name);

  // These throw AssetError, also for whatever `read` throws about the content.
  static std::string Read(std::string_view name);
  static void ReadJson(std::string_view name, const JsonReader& read);
  static void ReadJsonFile(const std::filesystem::path& file, const JsonReader& read);

  static void UseFolder(std::filesystem::path folder);
};

}  // namespace purrlo::engine
