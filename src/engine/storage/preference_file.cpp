#include "engine/storage/preference_file.h"

#include <bit>
#include <cmath>
#include <string_view>

#include "engine/storage/files.h"

namespace purrlo::engine {
namespace {

namespace fs = std::filesystem;
using sqlite::Cell;

// `value` has no type, so that SQLite keeps 1, 1.0 and "1" apart.
constexpr const char* kSchema = R"(
  CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
  CREATE TABLE checksum (value INTEGER, saves INTEGER);
  INSERT INTO checksum VALUES (0, 0);
)";
constexpr const char* kPut = "REPLACE INTO preferences (key, value) VALUES (?, ?)";

// FNV-1a. Every player's file depends on what this adds up to: it must never change.
class Checksum {
 public:
  static Cell Of(const PreferenceValues& values) {
    Checksum sum;
    for (const auto& [key, value] : values) {
      sum.Add(key);
      sum.AddByte(value.index());
      std::visit([&sum](const auto& content) { sum.Add(content); }, value);
    }
    return std::bit_cast<std::int64_t>(sum.hash_);
  }

 private:
  void AddByte(std::uint8_t byte) { hash_ = (hash_ ^ byte) * 0x100000001b3; }
  void Add(int number) {
    for (int shift = 0; shift < 32; shift += 8) AddByte(number >> shift);
  }
  // A NaN does not come back from SQLite with the bits that it had.
  void Add(float number) { Add(std::isnan(number) ? -1 : std::bit_cast<int>(number)); }
  void Add(std::string_view text) {
    Add(static_cast<int>(text.size()));
    for (const char letter : text) AddByte(letter);
  }

  std::uint64_t hash_ = 0xcbf29ce484222325;
};

Cell ToCell(const PreferenceValue& value) {
  return std::visit([](const auto& content) { return Cell(content); }, value);
}

PreferenceValue FromCell(Cell cell) {
  if (const auto* whole = std::get_if<std::int64_t>(&cell)) return static_cast<int>(*whole);
  if (const auto* real = std::get_if<double>(&cell)) return static_cast<float>(*real);
  return std::get<std::string>(std::move(cell));
}

void WriteChecksum(sqlite::Database& database, const PreferenceValues& values,
                   std::int64_t newSaves) {
  sqlite::Statement update(database, "UPDATE checksum SET value = ?, saves = saves + ?");
  update.Run({Checksum::Of(values), newSaves});
}

void WriteChanges(sqlite::Database& database, const PreferenceValues& values,
                  const PreferenceKeys& changed) {
  sqlite::Statement put(database, kPut);
  sqlite::Statement erase(database, "DELETE FROM preferences WHERE key = ?");
  for (const std::string& key : changed) {
    if (const auto found = values.find(key); found != values.end()) {
      put.Run({key, ToCell(found->second)});
    } else {
      erase.Run({key});
    }
  }
}

bool Answers(sqlite::Database& database, const char* question, const Cell& expected) {
  sqlite::Statement answer(database, question);
  return answer.NextRow() && answer.Column(0) == expected;
}

// SQLite would take an empty file for a new database, and delete the log beside it.
const fs::path& NotEmpty(const fs::path& file) {
  std::error_code ignored;
  if (fs::file_size(file, ignored) <= 1) throw sqlite::Damage("the file is empty");
  return file;
}

}  // namespace

void PreferenceFile::Create(const fs::path& file, const PreferenceValues& values,
                            std::int64_t saves) {
  sqlite::Database draft;
  draft.Run(kSchema);
  sqlite::Statement put(draft, kPut);
  for (const auto& [key, value] : values) put.Run({key, ToCell(value)});
  WriteChecksum(draft, values, saves);
  if (const auto error = Files::Write(file, draft.Serialize())) {
    throw sqlite::Error(error.message());
  }
}

PreferenceFile::PreferenceFile(const fs::path& file) : database_(NotEmpty(file)) {
  database_.SetTidiesOnClose(false);
  // Unshared, the log needs no index file beside it, so the file opens even on a full disk.
  database_.Run("PRAGMA locking_mode = EXCLUSIVE");
}

PreferenceValues PreferenceFile::Read() {
  if (!Answers(database_, "PRAGMA integrity_check(1)", "ok")) {
    throw sqlite::Damage("its pages are broken");
  }
  PreferenceValues values;
  sqlite::Statement rows(database_, "SELECT key, value FROM preferences");
  while (rows.NextRow()) {
    const Cell key = rows.Column(0);
    if (!std::holds_alternative<std::string>(key)) throw sqlite::Damage("a key is not a text");
    values.emplace(std::get<std::string>(key), FromCell(rows.Column(1)));
  }
  if (!Answers(database_, "SELECT value FROM checksum", Checksum::Of(values))) {
    throw sqlite::Damage("its checksum does not match");
  }
  return values;
}

std::int64_t PreferenceFile::CountSaves() {
  sqlite::Statement row(database_, "SELECT saves FROM checksum");
  const Cell saves = row.NextRow() ? row.Column(0) : Cell("none");
  if (!std::holds_alternative<std::int64_t>(saves)) throw sqlite::Damage("its count is lost");
  return std::get<std::int64_t>(saves);
}

void PreferenceFile::Write(const PreferenceValues& values, const PreferenceKeys& changed) {
  try {
    if (!isReadyToWrite_) {
      // NORMAL does not wait for the disk at each commit, which would make the notes stutter.
      database_.Run("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
      isReadyToWrite_ = true;
    }
    database_.Run("BEGIN");
    WriteChanges(database_, values, changed);
    WriteChecksum(database_, values, 1);
    database_.Run("COMMIT");
    database_.SetTidiesOnClose(true);
  } catch (...) {
    database_.RollBack();
    database_.SetTidiesOnClose(false);
    throw;
  }
}

// Old saves must not stay in the log: damage there would play the first of them over the file.
void PreferenceFile::Flush() {
  database_.Run("PRAGMA wal_checkpoint(TRUNCATE)");
}

}  // namespace purrlo::engine
