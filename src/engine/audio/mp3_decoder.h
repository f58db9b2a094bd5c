#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_format.h"
#include "engine/audio/mp3_file.h"
#include "engine/audio/mp3_handle.h"

namespace purrlo::engine {

// Reads the frames of an MP3 in order, from any place in it.
class Mp3Decoder {
 public:
  explicit Mp3Decoder(std::shared_ptr<const Mp3File> file);

  // Exact to the frame.
  void Seek(std::int64_t frame);
  // Returns the part of `into` that it has filled, which is empty at the end. What cannot be
  // decoded comes out as silence, so the file always has the length that it was opened with.
  std::span<Stereo> Read(std::span<Stereo> into);

 private:
  std::shared_ptr<const Mp3File> file_;
  Mp3Handle handle_;
  std::int64_t next_ = 0;
};

}  // namespace purrlo::engine
