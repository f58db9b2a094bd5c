/*
 * Claims the folder for the player's data and remembers it for the run. Use must succeed before
 * Root or Path is called, since they throw while no root is set; Usual only proposes a folder.
 */
#include "engine/storage/data_folder.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/base/per_run.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"

namespace purrlo::engine {
namespace {

namespace fs = std::filesystem;

struct State {
  fs::path root;
  std::optional<FolderLock> lock;
};
PerRun<State> state;

// The XDG rules have a relative path ignored.
std::optional<fs::path> FolderNamedBy(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return value;
}

}  // namespace

const fs::path& DataFolder::Root() {
  if (state->root.empty()) throw std::logic_error("this run was given no data folder");
  return state->root;
}

fs::path DataFolder::Path(std::string_view name) {
  return Root() / name;
}

fs::path DataFolder::Usual(std::string_view program) {
  if (const auto data = FolderNamedBy("XDG_DATA_HOME")) return *data / program;
  if (const auto home = FolderNamedBy("HOME")) return *home / ".local/share" / program;
  throw std::runtime_error("there is no home folder for the player's data: name one with --data");
}

void DataFolder::Use(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    throw std::runtime_error(
        fmt::format("cannot make the data folder {}: {}", folder.string(), error.message()));
  }
  // Locked before the clearing below, which would otherwise delete drafts that another copy is
  // still writing.
  state->lock.emplace(folder);
  // Absolute and free of links, so a later change of working directory does not move the root.
  // Clearing covers this folder and those directly inside it, no deeper.
  state->root = fs::canonical(folder);

  PendingFile::ClearAway(Root());
  for (const fs::path& inner : Files::List(Root()).folders) PendingFile::ClearAway(inner);
}

}  // namespace purrlo::engine
