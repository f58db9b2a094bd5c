#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace purrlo::bench {

// A data folder of its own for one run of the game, gone afterwards.
struct Folder {
  Folder()
      : path(std::filesystem::temp_directory_path() /
             ("purrlo-bench-" + std::to_string(::getpid()) + "-" + std::to_string(made++))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  std::filesystem::path path;
  static inline int made = 0;
};

}  // namespace purrlo::bench
