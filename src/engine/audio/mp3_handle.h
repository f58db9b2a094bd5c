#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/byte_source.h"

struct mpg123_handle_struct;

namespace purrlo::engine {

// A handle of libmpg123 that reads from a ByteSource, and decodes to stereo floats at the file's
// own rate.
class Mp3Handle {
 public:
  // Throws AudioError.
  explicit Mp3Handle(const ByteSource& source);
  Mp3Handle(const Mp3Handle&) = delete;
  Mp3Handle& operator=(const Mp3Handle&) = delete;

  operator mpg123_handle_struct*() const { return handle_.get(); }

 private:
  static constexpr std::size_t kBufferBytes = 16 * 1024;

  std::size_t Read(std::span<char> into);
  std::int64_t Seek(std::int64_t offset, int whence);

  const ByteSource& source_;
  std::int64_t offset_ = 0;

  // The library reads a few bytes at a time, which would be two system calls to a frame.
  std::array<char, kBufferBytes> buffer_;
  std::int64_t bufferStart_ = 0;
  std::int64_t bufferEnd_ = 0;

  std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> handle_;
};

}  // namespace purrlo::engine
