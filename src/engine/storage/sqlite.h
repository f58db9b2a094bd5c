#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// As much of SQLite as the preferences need. Every call throws when it fails.
namespace purrlo::engine::sqlite {

// The file cannot be reached or written just now. There may be nothing wrong with what it holds.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the file holds is not what was written.
class Damage : public Error {
 public:
  using Error::Error;
};

// NULL is a double that is not a number, which is how SQLite stores those.
using Cell = std::variant<std::int64_t, double, std::string>;

class Database {
 public:
  // The file must exist. With no file, the database is a new one in memory.
  explicit Database(const std::filesystem::path& file = {});

  void Run(const char* sql);
  // Ends the open transaction, if there is one. It never throws.
  void RollBack();

  // Whether closing folds the write-ahead log into the file. If not, both stay as they are.
  void SetTidiesOnClose(bool tidies);

  // The bytes of a file that holds this database.
  std::string Serialize() const;

 private:
  friend class Statement;

  // Passes a good result on.
  int Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

class Statement {
 public:
  Statement(Database& database, const char* sql);

  // Runs it to its end with these parameters. It can be run again.
  void Run(std::initializer_list<Cell> parameters);

  bool NextRow();
  Cell Column(int index) const;

 private:
  int Bind(int place, const Cell& cell);

  Database& database_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

}  // namespace purrlo::engine::sqlite
