/*
 * Appends lines to a file that is opened anew for each one, and moved aside before it would
 * outgrow its limit. Write throws on failure, and Append turns that into a warning. Fault tries
 * the same opening, so it too creates the folder and the file.
 */
#include "engine/outside/journal.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/base/log.h"

namespace purrlo::engine {
namespace {

namespace fs = std::filesystem;

std::fstream Open(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::fstream stream(file, std::ios::in | std::ios::app | std::ios::binary);
  if (!stream) throw std::system_error(errno, std::generic_category(), file);
  return stream;
}

// As a power cut or a full disk leaves it.
bool EndsInMidLine(std::fstream& stream) {
  // In an empty file the seek fails, which counts as not torn. The stream must then be cleared, or
  // the writes after it would fail too.
  const bool isTorn = stream.seekg(-1, std::ios::end) && stream.get() != '\n';
  stream.clear();
  return isTorn;
}

}  // namespace

Journal::Journal(fs::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {}

std::string Journal::Fault() const {
  try {
    Open(file_);
    return {};
  } catch (const std::runtime_error& fault) {
    return fault.what();
  }
}

void Journal::Append(std::string_view line) {
  try {
    Write(line);
    isFailing_ = false;
  } catch (const std::runtime_error& fault) {
    if (!std::exchange(isFailing_, true)) Log::Warning("A record is lost: {}", fault.what());
  }
}

void Journal::Write(std::string_view line) const {
  // With its own line end, and the one that a torn line before it would need.
  const std::uintmax_t bytes = line.size() + 2;
  if (bytes > maxBytes_) throw std::runtime_error(file_.string() + ": the line is too long");
  // With a limit of 100 and 90 bytes in the file, a line of 8 needs 10 and still fits; a line of 9
  // needs 11 and starts a new file.
  if (fs::is_regular_file(file_) && fs::file_size(file_) + bytes > maxBytes_) {
    fs::rename(file_, file_.string() + ".old");
  }

  std::fstream stream = Open(file_);
  if (EndsInMidLine(stream)) stream << '\n';
  stream << line << '\n' << std::flush;
  // Tested after the flush, since a full disk may show only then.
  if (!stream) throw std::system_error(errno, std::generic_category(), file_);
}

}  // namespace purrlo::engine
