/*
 * Gathers the folders where browsing starts and passes on requests for permission. A request only
 * raises an event; the answer is read from the current Device.
 */
#include "engine/storage/device_storage.h"

#include <mntent.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>

#include "engine/storage/data_folder.h"
#include "engine/system/device.h"

namespace purrlo::engine {
namespace {

namespace fs = std::filesystem;

// Where desktops, and people, mount memory cards and other disks.
constexpr std::string_view kDriveFolders[] = {"/media/", "/run/media/", "/mnt/"};

bool IsDrive(const std::string& mountPoint) {
  return std::ranges::any_of(kDriveFolders, [&](std::string_view folder) {
    // The added slash lets "/mnt" itself count, while "/mnt2" still does not.
    return (mountPoint + '/').starts_with(folder);
  });
}

}  // namespace

bool DeviceStorage::HasPermission() {
  return Device::Current().mayReadStorage;
}

void DeviceStorage::RequestPermission() {
  if (!HasPermission()) OnPermissionRequested.Raise();
}

std::vector<fs::path> DeviceStorage::Roots() {
  if (!Device::Current().hasDesktop) return {DataFolder::Root()};

  std::vector<fs::path> roots = DrivesIn("/proc/self/mounts");
  const char* variable = std::getenv("HOME");
  std::error_code isMissing;
  const fs::path home = fs::canonical(variable ? variable : "", isMissing);
  // A home that does not resolve is left out, and one that is "/" would be listed twice.
  if (!isMissing && home != "/") roots.insert(roots.begin(), home);
  roots.emplace_back("/");
  return roots;
}

std::vector<fs::path> DeviceStorage::DrivesIn(const fs::path& mountTable) {
  FILE* table = setmntent(mountTable.c_str(), "re");
  if (table == nullptr) return {};
  // A set, because one folder can appear in the table more than once; it also sorts them.
  std::set<fs::path> drives;
  while (const mntent* mount = getmntent(table)) {
    // The path is copied here, since the next getmntent may overwrite the entry.
    if (IsDrive(mount->mnt_dir)) drives.emplace(mount->mnt_dir);
  }
  endmntent(table);
  return {drives.begin(), drives.end()};
}

}  // namespace purrlo::engine
