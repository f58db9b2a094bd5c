#include "engine/audio/mp3_decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace purrlo::engine {
namespace {

// A sound file overshoots 1 by a little. A damaged packet can decode to any number at all.
constexpr float kLoudestSample = 2;

float Tamed(float sample) {
  return std::abs(sample) <= kLoudestSample ? sample : 0;
}

}  // namespace

Mp3Decoder::Mp3Decoder(std::shared_ptr<const Mp3File> file)
    : file_(std::move(file)), handle_(file_->Bytes()) {
  mpg123_getformat(handle_, nullptr, nullptr, nullptr);
  // With the index, a seek need not walk the file again. The library only copies it.
  const Mp3File::SeekIndex& index = file_->Index();
  mpg123_set_index(handle_, const_cast<off_t*>(index.offsets.data()), index.step,
                   index.offsets.size());
}

void Mp3Decoder::Seek(std::int64_t frame) {
  next_ = std::clamp<std::int64_t>(frame, 0, file_->Frames());
  mpg123_seek(handle_, next_, SEEK_SET);
}

std::span<Stereo> Mp3Decoder::Read(std::span<Stereo> into) {
  into = into.first(std::min<std::size_t>(into.size(), file_->Frames() - next_));
  next_ += std::ssize(into);

  std::size_t bytes = 0;
  if (!into.empty()) mpg123_read(handle_, into.data(), into.size_bytes(), &bytes);
  std::ranges::fill(into.subspan(bytes / sizeof(Stereo)), Stereo(0));
  for (Stereo& frame : into) frame = {Tamed(frame.x), Tamed(frame.y)};
  return into;
}

}  // namespace purrlo::engine
