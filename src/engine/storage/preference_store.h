#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/preference_file.h"

namespace purrlo::engine {

// The preferences on the disk: the file in use, and the last good copy that takes its place when it
// is damaged. Every call throws sqlite::Error when the disk is in the way.
class PreferenceStore {
 public:
  explicit PreferenceStore(const std::filesystem::path& folder);

  // Call it first.
  PreferenceValues Load();
  // As PreferenceFile::Write.
  void Write(const PreferenceValues& values, const PreferenceKeys& changed);
  // Makes what was written safe from a power cut, and `values` the last good copy. It waits for
  // the disk, unless nothing has changed.
  void BackUp(const PreferenceValues& values);

 private:
  struct Copy {
    PreferenceValues values;
    std::int64_t saves = 0;
  };

  // Nothing when there is no good copy.
  std::optional<Copy> ReadCopy() const;
  // Sets the file in use aside, and begins a new one.
  void StartOver(const PreferenceValues& values);

  std::filesystem::path path_;
  std::filesystem::path copyPath_;
  std::optional<PreferenceFile> file_;
  std::int64_t saves_ = 0;
  bool isCopyStale_ = true;
};

}  // namespace purrlo::engine
