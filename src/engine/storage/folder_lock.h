#pragma once

#include <filesystem>

#include "engine/storage/descriptor.h"

namespace purrlo::engine {

// Keeps other copies of the game out of a folder. The lock is the kernel's and lies on the folder
// itself, so it needs no room on the disk and a crash cannot leave it behind.
class FolderLock {
 public:
  // Throws when another copy has the folder.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();

  // Throws likewise, and keeps nothing.
  static void CheckFree(const std::filesystem::path& folder) { const FolderLock probe(folder); }

 private:
  Descriptor folder_;
};

}  // namespace purrlo::engine
