#pragma once

#include <sys/types.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/audio/byte_source.h"

namespace purrlo::engine {

// An MP3 that has been found whole. Opening walks over the headers of its packets and decodes
// none. It never changes afterwards, so any thread may use it.
class Mp3File {
 public:
  // Where every `step`th packet begins.
  struct SeekIndex {
    std::vector<off_t> offsets;
    off_t step = 1;
  };

  // From a path or from a string of bytes. Throws AudioError.
  template <typename Origin>
  explicit Mp3File(Origin origin) : bytes_(std::move(origin)) {
    Survey();
  }

  // Frames a second.
  int Rate() const { return rate_; }
  std::int64_t Frames() const { return frames_; }
  double Seconds() const { return static_cast<double>(frames_) / rate_; }

  const ByteSource& Bytes() const { return bytes_; }
  const SeekIndex& Index() const { return index_; }

 private:
  void Survey();

  ByteSource bytes_;
  int rate_ = 0;
  std::int64_t frames_ = 0;
  SeekIndex index_;
};

}  // namespace purrlo::engine
