/*
 * Builds the paths of stored songs and decides whether a path stays inside the song folder. FileIn
 * only joins text, so a path made from a song's name has to go through Holds before use.
 */
#include "catalogue/downloads/song_folder.h"

#include <algorithm>

#include "core/game_system.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace purrlo::catalogue {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileScheme = "file://";

}  // namespace

fs::path SongFolder::Path() {
  return (engine::DataFolder::Root() / "Songs").lexically_normal();
}

fs::path SongFolder::FileIn(std::string_view fileName, std::string_view extension) {
  std::string name(fileName);
  name += extension;
  // Joined as text, so that an absolute name cannot replace the folder.
  return fs::path(engine::DataFolder::Root().string() + "/" + name);
}

// Works on the text of the path alone, so the file need not exist yet. "Songs/a/../b.mp3" becomes
// "b.mp3" and passes; "Songs/../x.mp3" becomes "../x.mp3" and fails, as does the folder itself,
// which becomes ".".
bool SongFolder::Holds(const fs::path& file) {
  const std::string& text = file.native();
  if (std::ranges::find(text, '\0') != text.end()) return false;
  const fs::path inside = file.lexically_normal().lexically_relative(Path());
  if (inside.empty() || inside == ".") return false;
  // Compares a whole path element, so a file named "..a.mp3" still passes.
  return *inside.begin() != "..";
}

fs::path SongFolder::FromUrl(std::string_view pathOrUrl) {
  if (pathOrUrl.starts_with(kFileScheme)) pathOrUrl.remove_prefix(kFileScheme.size());
  return fs::path(pathOrUrl);
}

std::string SongFolder::ToUrl(const fs::path& file) {
  return std::string(kFileScheme) + file.string();
}

bool SongFolder::DeleteAll() {
  core::GameSystem::Log("Delete all downloaded song", core::LogLevel::Error);
  return !engine::Files::Remove(Path());
}

}  // namespace purrlo::catalogue
