#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace purrlo::engine {

// A file of lines that never outgrows its size. When it is full it becomes "<name>.old", in place
// of the one before, and a new one begins.
class Journal {
 public:
  Journal(std::filesystem::path file, std::uintmax_t maxBytes);

  // Why it cannot be written; empty when it can.
  std::string Fault() const;

  // Once this returns, the line survives a crash of the game. One that cannot be written is lost,
  // and the log says so for the first of a row.
  void Append(std::string_view line);

 private:
  // Throws what went wrong.
  void Write(std::string_view line) const;

  std::filesystem::path file_;
  std::uintmax_t maxBytes_;
  bool isFailing_ = false;
};

}  // namespace purrlo::engine
