/*
 * Feeds libmpg123 from a ByteSource through two callbacks that share one offset and one read-ahead
 * buffer. The flags, format and callbacks are all set before the handle opens. The library is
 * given `this` to read from, so the object must stay where it was built.
 */
#include "engine/audio/mp3_handle.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

namespace purrlo::engine {
namespace {

// Kept from the file's size, the library cannot guess a length: one that it names is the encoder's.
constexpr long kNoGuessing = MPG123_NO_PEEK_END | MPG123_FORCE_SEEKABLE;
constexpr long kFlags = MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2 | MPG123_NO_RESYNC |
                        MPG123_FORCE_STEREO | kNoGuessing;
constexpr long kAnyRate = 0;

}  // namespace

Mp3Handle::Mp3Handle(const ByteSource& source)
    : source_(source), handle_(mpg123_new(nullptr, nullptr), mpg123_delete) {
  const auto read = [](void* self, void* into, std::size_t count) -> ssize_t {
    return static_cast<Mp3Handle*>(self)->Read({static_cast<char*>(into), count});
  };
  const auto seek = [](void* self, off_t offset, int whence) -> off_t {
    return static_cast<Mp3Handle*>(self)->Seek(offset, whence);
  };

  mpg123_param(*this, MPG123_FLAGS, kFlags, 0);
  // A new handle accepts many formats, so they are cleared first to leave stereo floats as the
  // only one.
  mpg123_format_none(*this);
  mpg123_format2(*this, kAnyRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
  mpg123_replace_reader_handle(*this, read, seek, nullptr);
  if (mpg123_open_handle(*this, this) != MPG123_OK) throw AudioError("the decoder does not start");
}

std::size_t Mp3Handle::Read(std::span<char> into) {
  // A request that is only partly held reads the buffer anew. With the first 16384 bytes held, ten
  // asked for at 16380 refill it from 16380.
  if (offset_ < bufferStart_ || offset_ + std::ssize(into) > bufferEnd_) {
    bufferStart_ = offset_;
    bufferEnd_ = offset_ + static_cast<std::int64_t>(source_.Read(offset_, buffer_));
  }
  const std::int64_t count = std::min<std::int64_t>(std::ssize(into), bufferEnd_ - offset_);
  std::copy_n(buffer_.begin() + (offset_ - bufferStart_), count, into.begin());
  offset_ += count;
  return count;
}

std::int64_t Mp3Handle::Seek(std::int64_t offset, int whence) {
  if (whence == SEEK_CUR) offset += offset_;
  if (whence == SEEK_END) offset += source_.Size();
  // A negative target leaves the offset as it was.
  return offset < 0 ? -1 : offset_ = offset;
}

}  // namespace purrlo::engine
