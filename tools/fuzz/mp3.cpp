// Any bytes give either an error or a sound that decodes to the length it claims, from the start
// and from the middle, with no sample that would wreck a filter.

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/audio/mp3_decoder.h"

using namespace purrlo::engine;

namespace {

std::int64_t ReadToEnd(Mp3Decoder& decoder) {
  AudioBlock buffer;
  std::int64_t count = 0;
  for (auto frames = decoder.Read(buffer); !frames.empty(); frames = decoder.Read(buffer)) {
    for (const Stereo frame : frames) {
      if (!std::isfinite(frame.x * frame.y)) std::abort();
    }
    count += std::ssize(frames);
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto file = std::make_shared<const Mp3File>(std::string(data, data + size));
    if (file->Rate() <= 0 || file->Frames() <= 0) std::abort();

    Mp3Decoder decoder(file);
    if (ReadToEnd(decoder) != file->Frames()) std::abort();
    const std::int64_t middle = file->Frames() / 2;
    decoder.Seek(middle);
    if (ReadToEnd(decoder) != file->Frames() - middle) std::abort();
  } catch (const AudioError&) {
  }
  return 0;
}
