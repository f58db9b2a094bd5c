#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/event.h"

namespace purrlo::engine {

// The player's own files, which lie outside the data folder.
class DeviceStorage {
 public:
  // For a platform that has a question to put to the player. A Linux desktop has none.
  static inline Event<> OnPermissionRequested;

  static bool HasPermission();
  // The answer is in HasPermission by the time the application has the focus back.
  static void RequestPermission();

  // Where browsing starts: the home folder, the drives that are mounted for the player, and "/".
  // A device without a desktop shows nothing but its data folder.
  static std::vector<std::filesystem::path> Roots();

  // The drives among the mounts in a table like /proc/mounts.
  static std::vector<std::filesystem::path> DrivesIn(const std::filesystem::path& mountTable);
};

}  // namespace purrlo::engine
