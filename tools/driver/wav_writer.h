#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/audio/audio_format.h"
#include "engine/base/namespace.h"

namespace purrlo::driver {

// A 16-bit stereo WAV file that grows, and is whole after every addition.
class WavWriter {
 public:
  // Throws Refusal when the file cannot be made.
  explicit WavWriter(const std::filesystem::path& file);

  void Append(std::span<const Stereo> frames);

 private:
  void WriteHeader();

  std::ofstream file_;
  std::uint32_t dataBytes_ = 0;
};

}  // namespace purrlo::driver
