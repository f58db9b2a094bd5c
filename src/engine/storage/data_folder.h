#pragma once

#include <filesystem>
#include <string_view>

namespace purrlo::engine {

// The folder that holds all that the game keeps for the player. For the main thread only.
class DataFolder {
 public:
  static const std::filesystem::path& Root();
  static std::filesystem::path Path(std::string_view name);

  // Where this user's desktop keeps the data of a program of that name. Throws when there is no
  // such place.
  static std::filesystem::path Usual(std::string_view program);

  // Makes the folder if need be, and keeps other copies of the game out of it for this run. Throws
  // when it cannot.
  static void Use(const std::filesystem::path& folder);
};

}  // namespace purrlo::engine
