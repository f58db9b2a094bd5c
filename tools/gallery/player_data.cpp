/*
 * Points the data folder at a temporary directory when asking for the root throws.
 */
#include "gallery/player_data.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "engine/storage/data_folder.h"

namespace purrlo::gallery {

void KeepPlayerData() {
  try {
    engine::DataFolder::Root();
  } catch (const std::logic_error&) {
    // The process id gives galleries that run at the same time separate folders.
    engine::DataFolder::Use(std::filesystem::temp_directory_path() /
                            fmt::format("purrlo-gallery-{}", getpid()));
  }
}

}  // namespace purrlo::gallery
