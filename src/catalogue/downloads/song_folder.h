#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace purrlo::catalogue {

// Where downloaded songs are kept, and the one rule that keeps them there: names come from remote
// data, so a path made of one is used only when it stays inside the folder.
class SongFolder {
 public:
  // The folder below the data folder, with its separator.
  static constexpr std::string_view kName = "Songs/";

  static std::filesystem::path Path();
  // The data folder joined with `fileName`, then `extension`. The name is text, never a root of
  // its own: "/x" is "x" below the data folder.
  static std::filesystem::path FileIn(std::string_view fileName, std::string_view extension);
  // Lies below the folder once "." and ".." are worked out, and has no NUL, which would cut the
  // path short where the system reads it.
  static bool Holds(const std::filesystem::path& file);

  // The path of a "file://" address, or the text itself.
  static std::filesystem::path FromUrl(std::string_view pathOrUrl);
  static std::string ToUrl(const std::filesystem::path& file);

  // Deletes every downloaded song file: charts, sounds and previews. False when some stayed.
  static bool DeleteAll();
};

}  // namespace purrlo::catalogue
