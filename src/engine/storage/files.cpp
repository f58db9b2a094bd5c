/*
 * Reads, lists, removes and replaces files, reporting trouble through return values. PendingFile
 * writes to a draft, syncs and closes it, then renames it over the target. Its first error is kept
 * and stops the later steps, so a caller may append many times and check only Commit.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace purrlo::engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftPrefix = ".purrlo-draft-";

std::error_code LastError() {
  return {errno, std::generic_category()};
}

}  // namespace

bool Files::IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool Files::IsFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

Files::Listing Files::List(const fs::path& folder) {
  Listing listing;
  std::error_code error;
  // An error turns the iterator into the end, so the listing holds what was found until then.
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    std::error_code ignored;
    // Links are followed: a link to a folder counts as a folder, and a dangling one as neither.
    if (entry->is_directory(ignored)) listing.folders.push_back(entry->path());
    if (entry->is_regular_file(ignored)) listing.files.push_back(entry->path());
  }
  std::ranges::sort(listing.folders);
  std::ranges::sort(listing.files);
  return listing;
}

std::optional<std::string> Files::Read(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;

  std::string content(size, '\0');
  // A file that shrinks after its size was taken gives nothing; an empty file gives an empty
  // string.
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

std::error_code Files::Remove(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return error;
}

void PendingFile::ClearAway(const fs::path& folder) {
  for (const fs::path& file : Files::List(folder).files) {
    if (file.filename().string().starts_with(kDraftPrefix)) Files::Remove(file);
  }
}

PendingFile::PendingFile(fs::path place) : place_(std::move(place)) {
  if (place_.has_parent_path()) fs::create_directories(place_.parent_path(), error_);
  if (error_) return;

  // The draft is in the target's own folder because a rename cannot cross file systems. mkostemp
  // replaces the X's with a unique ending.
  std::string draft = (place_.parent_path() / kDraftPrefix).string() + "XXXXXX";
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
    // One call may take only part of the bytes, so the loop continues with the rest and retries
    // after a signal.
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
  // Marked as closed at once, so neither a second Close nor the destructor closes a number that
  // may have been reused.
  close(std::exchange(descriptor_, -1));
  return error_;
}

std::error_code PendingFile::Commit() {
  if (!Close()) fs::rename(draft_, place_, error_);
  // The draft's name is gone after the rename. If anything failed it is kept, and the destructor
  // deletes the draft.
  if (!error_) draft_.clear();
  return error_;
}

}  // namespace purrlo::engine
