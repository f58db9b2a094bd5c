/*
 * Serves reads at any offset from either an open file or a string; a descriptor of -1 marks the
 * string. The size is taken once, at construction.
 */
#include "engine/audio/byte_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace purrlo::engine {

ByteSource::ByteSource(const std::filesystem::path& file) {
  // This also turns away a pipe, whose opening would block.
  std::error_code error;
  size_ = static_cast<std::int64_t>(std::filesystem::file_size(file, error));
  if (error) throw AudioError(error.message());

  descriptor_ = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) throw AudioError(std::generic_category().message(errno));
}

// bytes_ is declared before size_ and so is initialised first, which lets size_ count the moved
// string.
ByteSource::ByteSource(std::string bytes) : bytes_(std::move(bytes)), size_(std::ssize(bytes_)) {}

ByteSource::~ByteSource() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::size_t ByteSource::Read(std::int64_t offset, std::span<char> into) const {
  if (offset < 0 || offset >= size_) return 0;
  if (descriptor_ < 0) return bytes_.copy(into.data(), into.size(), offset);
  // pread takes its own offset and moves no shared file position; its -1 on failure becomes 0.
  return std::max<ssize_t>(pread(descriptor_, into.data(), into.size(), offset), 0);
}

}  // namespace purrlo::engine
