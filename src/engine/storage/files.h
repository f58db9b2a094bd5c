#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace purrlo::engine {

// The folder that holds all that the game keeps for the player. For the main thread only.
class DataFolder {
 public:
  static const std::filesystem::path& Root();
  static std::filesystem::path Path(std::string_view name);

  // Makes the folder if need be, and throws when it cannot.
  static void Use(const std::filesystem::path& folder);
};

// Whole files. Nothing here throws or logs, and any thread may call it.
class Files {
 public:
  // Nothing when it is missing, unreadable or not a plain file.
  static std::optional<std::string> Read(const std::filesystem::path& file);

  // All or nothing, as a PendingFile is. Returns what went wrong, if anything did.
  [[nodiscard]] static std::error_code Write(const std::filesystem::path& file,
                                             std::string_view content);
};

// A file that is written beside its place and renamed into it, so that a reader finds the old
// content or the new and never a part. Dropped before Commit, it leaves no file behind.
class PendingFile {
 public:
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
