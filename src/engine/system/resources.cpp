/*
 * Finds the packaged files in one folder, which comes from the executable's place unless UseFolder
 * sets another, and reads them whole. The JSON calls meet in ReadJsonFile, where a fault in
 * reading, in parsing or in the caller's reader comes out as an AssetError.
 */
#include "engine/system/resources.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "engine/base/json.h"
#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

namespace fs = std::filesystem;

// A build keeps the assets beside the executable; an installed game keeps them in its share folder,
// as in PREFIX/bin/purrlo-cats and PREFIX/share/purrlo-cats.
fs::path PackagedFolder() {
  // On Linux this link leads to the running program, so the folder does not depend on the working
  // directory.
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  std::error_code ignored;
  // With an error code the check does not throw: a failure counts as "no such folder" and leads to
  // the installed layout.
  if (fs::is_directory(programs / "assets", ignored)) return programs / "assets";
  return programs.parent_path() / "share" / "purrlo-cats";
}

struct State {
  fs::path folder = PackagedFolder();
};
PerRun<State> state;

std::string ReadWhole(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw AssetError(file, "the file is missing or cannot be read");
  std::ostringstream content;
  // An empty file sets the fail bit of `content` here, but str() still returns the empty string.
  content << stream.rdbuf();
  return std::move(content).str();
}

}  // namespace

AssetError::AssetError(const fs::path& file, std::string_view fault)
    : std::runtime_error(fmt::format("{}: {}", file.string(), fault)) {}

fs::path Resources::Path(std::string_view name) {
  return state->folder / name;
}

bool Resources::Exists(std::string_view name) {
  std::error_code ignored;
  return fs::is_regular_file(Path(name), ignored);
}

std::string Resources::Read(std::string_view name) {
  return ReadWhole(Path(name));
}

void Resources::ReadJson(std::string_view name, const JsonReader& read) {
  ReadJsonFile(Path(name), read);
}

void Resources::ReadJsonFile(const fs::path& file, const JsonReader& read) {
  try {
    read(Json::parse(ReadWhole(file)));
  } catch (const AssetError&) {
    // It names its file already, perhaps another one that the reader opened. The clause below
    // would catch it too and put a second name in front.
    throw;
  } catch (const std::exception& error) {
    throw AssetError(file, error.what());
  }
}

void Resources::UseFolder(fs::path folder) {
  state->folder = std::move(folder);
}

}  // namespace purrlo::engine
