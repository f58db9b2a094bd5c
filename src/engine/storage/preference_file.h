#pragma once

#include <filesystem>

#include "engine/storage/preference_values.h"
#include "engine/storage/sqlite.h"

namespace purrlo::engine {

// One SQLite file of preferences. SQLite notices a broken page but not a changed digit, so a
// checksum of all the values is stored with them. Every call throws sqlite::Error or
// sqlite::Damage.
class PreferenceFile {
 public:
  // Writes a new file, whole or not at all.
  static void Create(const std::filesystem::path& file, const PreferenceValues& values,
                     std::int64_t saves);

  // A file that is only read stays as it was found, byte for byte.
  explicit PreferenceFile(const std::filesystem::path& file);

  PreferenceValues Read();
  // Each Write adds one, so it tells the newer of two files.
  std::int64_t CountSaves();

  // Makes the file hold `values`, in one transaction. They differ from what it holds in the
  // `changed` keys at most. Once this returns, only a power cut can undo it.
  void Write(const PreferenceValues& values, const PreferenceKeys& changed);
  // Waits until not even a power cut can.
  void Flush();

 private:
  sqlite::Database database_;
  bool isReadyToWrite_ = false;
};

}  // namespace purrlo::engine
