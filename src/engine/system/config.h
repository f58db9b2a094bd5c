#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace purrlo::engine {

// The deployment settings: assets/config.json, with the file of --config laid over it.
class Config {
 public:
  // Lays the members of a JSON object over the settings. Throws AssetError.
  static void Load(const std::filesystem::path& file);

  // Null when there is no such setting.
  static const nlohmann::json& Get(const char* key);
  // Empty when there is no such setting, or when it is not a text.
  static std::string Text(const char* key);
};

}  // namespace purrlo::engine
