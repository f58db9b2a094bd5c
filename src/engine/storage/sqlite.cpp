/*
 * Wraps a SQLite connection and its prepared statements, and turns result codes into exceptions.
 * Database::Check passes the good codes on and sorts the others into Damage, when the content is
 * to blame, and Error, when the file cannot be used now. A Statement refers to its Database, which
 * must outlive it and stay in its place. Values travel as a Cell, in through Bind and out through
 * Column.
 */
#include "engine/storage/sqlite.h"

#include <sqlite3.h>
#include <unistd.h>

#include <limits>
#include <new>

namespace purrlo::engine::sqlite {

Database::Database(const std::filesystem::path& file) : handle_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const char* name = file.empty() ? ":memory:" : file.c_str();
  // Without SQLITE_OPEN_CREATE, a wrong path fails instead of leaving an empty database there.
  const int result = sqlite3_open_v2(name, &opened, SQLITE_OPEN_READWRITE, nullptr);
  // SQLite can hand out a connection even when opening fails. It is stored before the check, which
  // reads the message from it, and is closed when the check throws.
  handle_.reset(opened);
  Check(result);
}

void Database::Run(const char* sql) {
  Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::RollBack() {
  // The result is dropped because SQLite reports SQLITE_ERROR when no transaction is open, and
  // Check would throw that as Damage.
  sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::SetTidiesOnClose(bool tidies) {
  // The option says "no checkpoint on close", hence the negation.
  Check(sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, !tidies, nullptr));
}

std::string Database::Serialize() const {
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
      sqlite3_serialize(handle_.get(), "main", &size, 0), sqlite3_free);
  if (!bytes) throw std::bad_alloc();
  return {bytes.get(), bytes.get() + size};
}

int Database::Check(int result) const {
  switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return result;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    // Our statements never change, so it is the file that has lost a table or a column.
    case SQLITE_ERROR:
      throw Damage(sqlite3_errmsg(handle_.get()));
    case SQLITE_FULL:
      throw Error("the disk is full");
    case SQLITE_READONLY:
      // SQLite gives this code both for a file that the system protects and for one whose header
      // rules writing out. If the system would grant it, the content is blamed, and
      // PreferenceStore replaces a damaged file; a plain Error leaves the file where it is.
      if (access(sqlite3_db_filename(handle_.get(), "main"), W_OK) == 0) {
        throw Damage("its header forbids writing");
      }
      throw Error("the file is read-only");
    default:
      throw Error(sqlite3_errmsg(handle_.get()));
  }
}

Statement::Statement(Database& database, const char* sql)
    : database_(database), handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  database_.Check(sqlite3_prepare_v2(database_.handle_.get(), sql, -1, &prepared, nullptr));
  handle_.reset(prepared);
}

void Statement::Run(std::initializer_list<Cell> parameters) {
  int place = 0;
  // SQLite counts parameters from 1, so the place is raised before it is used.
  for (const Cell& cell : parameters) database_.Check(Bind(++place, cell));
  while (NextRow()) continue;
  // SQLite refuses new bindings on a statement that has been stepped and not reset, so the next
  // Run depends on this.
  sqlite3_reset(handle_.get());
}

bool Statement::NextRow() {
  return database_.Check(sqlite3_step(handle_.get())) == SQLITE_ROW;
}

Cell Statement::Column(int index) const {
  sqlite3_stmt* row = handle_.get();
  switch (sqlite3_column_type(row, index)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(row, index)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(row, index);
    case SQLITE_NULL:
      return std::numeric_limits<double>::quiet_NaN();
    default: {
      // Fetched before its size, since this call may convert the value and so change the number of
      // bytes. With the size, a text that contains a zero byte is kept whole.
      const unsigned char* text = sqlite3_column_text(row, index);
      return std::string(text, text + sqlite3_column_bytes(row, index));
    }
  }
}

int Statement::Bind(int place, const Cell& cell) {
  sqlite3_stmt* statement = handle_.get();
  if (const auto* whole = std::get_if<std::int64_t>(&cell)) {
    return sqlite3_bind_int64(statement, place, *whole);
  }
  if (const auto* real = std::get_if<double>(&cell)) {
    return sqlite3_bind_double(statement, place, *real);
  }
  const auto& text = std::get<std::string>(cell);
  // SQLITE_TRANSIENT makes SQLite copy the text: the binding outlasts Run, but the caller's cells
  // need not.
  return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

}  // namespace purrlo::engine::sqlite
