#include "engine/storage/preference_store.h"

#include <algorithm>

#include "engine/base/log.h"

namespace purrlo::engine {
namespace {

namespace fs = std::filesystem;

// A database and its logs. A log that stayed behind would be played into the next file of that
// name.
constexpr const char* kSuffixes[] = {"", "-wal", "-journal"};

// "Cannot tell" must not pass for "missing", or a good file would be replaced.
bool Exists(const fs::path& file) {
  std::error_code error;
  const bool exists = fs::exists(file, error);
  if (error) throw sqlite::Error(error.message());
  return exists;
}

bool IsNameTaken(const std::string& file) {
  return std::ranges::any_of(kSuffixes, [&](const char* suffix) { return Exists(file + suffix); });
}

void SetAside(const std::string& file) {
  if (!IsNameTaken(file)) return;
  int number = 0;
  std::string aside;
  do {
    aside = fmt::format("{}.damaged-{}", file, ++number);
  } while (IsNameTaken(aside));

  for (const char* suffix : kSuffixes) {
    std::error_code error;
    if (Exists(file + suffix)) fs::rename(file + suffix, aside + suffix, error);
    if (error) throw sqlite::Error(error.message());
  }
  Log::Info("Set aside as {}", aside);
}

void LogDamage(const fs::path& file, const sqlite::Damage& damage) {
  Log::Error("{} is damaged: {}", file.string(), damage.what());
}

}  // namespace

PreferenceStore::PreferenceStore(const fs::path& folder)
    : path_(folder / "preferences.db"), copyPath_(folder / "preferences.good.db") {}

PreferenceValues PreferenceStore::Load() {
  const std::optional<Copy> copy = ReadCopy();
  try {
    if (Exists(path_)) {
      PreferenceValues values = file_.emplace(path_).Read();
      saves_ = file_->CountSaves();
      // SQLite drops the saves after a flaw in its log without a word.
      if (copy && copy->saves > saves_) throw sqlite::Damage("it has lost saves");
      return values;
    }
  } catch (const sqlite::Damage& damage) {
    LogDamage(path_, damage);
  }

  if (copy) {
    Log::Warning("The preferences are restored from their last good copy");
  } else if (Exists(path_)) {
    Log::Error("The preferences have no good copy, and start empty");
  }
  const Copy start = copy.value_or(Copy());
  saves_ = start.saves;
  StartOver(start.values);
  return start.values;
}

void PreferenceStore::Write(const PreferenceValues& values, const PreferenceKeys& changed) {
  isCopyStale_ = true;
  try {
    if (file_) {
      file_->Write(values, changed);
      ++saves_;
      return;
    }
  } catch (const sqlite::Damage& damage) {
    LogDamage(path_, damage);
  }
  // While the game runs, the last good copy is the one in memory.
  StartOver(values);
}

void PreferenceStore::BackUp(const PreferenceValues& values) {
  if (!isCopyStale_) return;
  PreferenceFile::Create(copyPath_, values, saves_);
  if (file_) file_->Flush();
  isCopyStale_ = false;
}

std::optional<PreferenceStore::Copy> PreferenceStore::ReadCopy() const {
  if (!Exists(copyPath_)) return std::nullopt;
  try {
    PreferenceFile file(copyPath_);
    return Copy{file.Read(), file.CountSaves()};
  } catch (const sqlite::Damage& damage) {
    LogDamage(copyPath_, damage);
    SetAside(copyPath_);
  }
  return std::nullopt;
}

void PreferenceStore::StartOver(const PreferenceValues& values) {
  file_.reset();
  SetAside(path_);
  PreferenceFile::Create(path_, values, saves_);
  file_.emplace(path_);
}

}  // namespace purrlo::engine
