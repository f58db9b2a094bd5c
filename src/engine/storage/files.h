#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace purrlo::engine {

// Whole files. Nothing here throws or logs, and any thread may call it.
class Files {
 public:
  struct Listing {
    std::vector<std::filesystem::path> folders;
    std::vector<std::filesystem::path> files;
  };

  static bool IsFile(const std::filesystem::path& path);
  static bool IsFolder(const std::filesystem::path& path);
  // Sorted byte by byte, hidden names included. A folder that cannot be read is empty.
  static Listing List(const std::filesystem::path& folder);

  // Nothing when it is missing, unreadable or not a plain file.
  static std::optional<std::string> Read(const std::filesystem::path& file);

  // These return what went wrong, if anything did.
  // All or nothing, as a PendingFile is.
  [[nodiscard]] static std::error_code Write(const std::filesystem::path& file,
                                             std::string_view content);
  // A file, or a folder with all that is in it. It is no fault if there is none.
  static std::error_code Remove(const std::filesystem::path& path);
};

// A file that is written beside its place and renamed into it, so that a reader finds the old
// content or the new and never a part. Dropped before Commit, it leaves no file behind. Only the
// player's account can read it.
class PendingFile {
 public:
  // Removes what a crash left half written in a folder. Nobody may be writing there.
  static void ClearAway(const std::filesystem::path& folder);

  // Makes the folders on the way.
  explicit PendingFile(std::filesystem::path place);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Each returns the first thing that went wrong since the file was begun, if anything did.
  std::error_code Append(std::string_view bytes);
  // Ends the writing and waits for the disk, so for a large file it belongs off the main thread.
  std::error_code Close();
  // Closes it if need be, and puts it in its place. Call it once.
  [[nodiscard]] std::error_code Commit();

 private:
  std::filesystem::path place_;
  // Empty when there is nothing to clear away.
  std::string draft_;
  int descriptor_ = -1;
  std::error_code error_;
};

}  // namespace purrlo::engine
