#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

namespace fs = std::filesystem;

PerRun<fs::path> dataFolder;

std::error_code LastError() {
  return {errno, std::generic_category()};
}

}  // namespace

const fs::path& DataFolder::Root() {
  if (dataFolder->empty()) throw std::logic_error("this run was given no data folder");
  return *dataFolder;
}

fs::path DataFolder::Path(std::string_view name) {
  return Root() / name;
}

void DataFolder::Use(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    throw std::runtime_error(
        fmt::format("cannot make the data folder {}: {}", folder.string(), error.message()));
  }
  *dataFolder = fs::absolute(folder);
}

std::optional<std::string> Files::Read(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;

  std::string content(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
    return std::nullopt;
  }
  return content;
}

std::error_code Files::Write(const fs::path& file, std::string_view content) {
  PendingFile pending(file);
  pending.Append(content);
  return pending.Commit();
}

PendingFile::PendingFile(fs::path place) : place_(std::move(place)) {
  if (place_.has_parent_path()) fs::create_directories(place_.parent_path(), error_);
  if (error_) return;

  std::string draft = place_.parent_path() / ".pending-XXXXXX";
  descriptor_ = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor_ < 0) {
    error_ = LastError();
  } else {
    draft_ = std::move(draft);
  }
}

PendingFile::~PendingFile() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!draft_.empty()) unlink(draft_.c_str());
}

std::error_code PendingFile::Append(std::string_view bytes) {
  while (!error_ && !bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(written);
    } else if (errno != EINTR) {
      error_ = LastError();
    }
  }
  return error_;
}

std::error_code PendingFile::Close() {
  if (descriptor_ < 0) return error_;
  // Without this, a power cut could leave the new name on an empty file.
  if (!error_ && fdatasync(descriptor_) != 0) error_ = LastError();
  close(std::exchange(descriptor_, -1));
  return error_;
}

std::error_code PendingFile::Commit() {
  if (!Close()) fs::rename(draft_, place_, error_);
  if (!error_) draft_.clear();
  return error_;
}

}  // namespace purrlo::engine
