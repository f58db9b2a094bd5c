#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace purrlo::engine {
namespace {

// Any faster, and a block would take more frames than a stream's ring can be sure to hold.
constexpr float kHighestSpeed = 32;
// The curve through a place needs one frame before it and two after.
constexpr int kFramesBehind = 1;
constexpr int kFramesAhead = 2;

// Catmull-Rom.
Stereo Interpolate(const Stream& stream, double place) {
  const auto frame = static_cast<std::int64_t>(place);
  const auto t = static_cast<float>(place - static_cast<double>(frame));
  const Stereo b = stream[frame];
  if (t == 0) return b;
  const Stereo a = stream[frame - 1];
  const Stereo c = stream[frame + 1];
  const Stereo d = stream[frame + 2];
  return b +
         0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

// Whatever is not a positive number counts as 0.
float Within(float value, float highest) {
  return value > 0 ? std::min(value, highest) : 0;
}

}  // namespace

Voice::Voice(std::shared_ptr<Stream> stream, const VoiceControls& controls)
    : stream_(std::move(stream)), silentFromFrame_(std::numeric_limits<double>::infinity()) {
  Steer(controls);
  // The beginning of a clip keeps its attack. Anywhere else, a sudden start would click.
  if (!stream_->StartsMidway() && speed_ > 0) gain_ = volume_;
}

void Voice::Steer(const VoiceControls& controls) {
  volume_ = Within(controls.volume, 1);
  speed_ = Within(controls.speed, kHighestSpeed);
  lowPassHz_ = controls.lowPassHz;
  highPassHz_ = controls.highPassHz;
}

double Voice::PositionAt(double frame) const {
  const std::int64_t newest = progress_.Newest();
  if (newest == BlockLog::kNone || frame < 0) return stream_->SecondsAt(0);

  const double place = frame / kBlockFrames;
  const auto block = static_cast<std::int64_t>(place);
  if (block > newest) return stream_->SecondsAt(progress_[newest]);
  return stream_->SecondsAt(std::lerp(progress_[block - 1], progress_[block], place - block));
}

bool Voice::MixInto(AudioBlock& mix, std::int64_t block) {
  const bool isStopped = isStopped_;
  double step = isStopped ? 0 : static_cast<double>(speed_) * stream_->Rate() / kOutputRate;
  // When the disk is late the voice waits for it, and its position with it.
  const auto lastFrame = static_cast<std::int64_t>(cursor_ + step * kBlockFrames) + kFramesAhead;
  if (!stream_->HasUpTo(lastFrame + 1)) step = 0;

  // Standing still, it lets the sample that it stands on die away, and takes no step to do so.
  if (step > 0 || gain_ > 0) {
    AudioBlock sound;
    Render(sound, step, step > 0 ? volume_.load() : 0);
    for (int i = 0; i < kBlockFrames; ++i) mix[i] += sound[i];
  }
  progress_.Write(block, cursor_);

  const bool isOver = isStopped || stream_->IsPastEnd(cursor_);
  if (isOver) silentFromFrame_ = static_cast<double>((block + 1) * kBlockFrames);
  return !isOver;
}

void Voice::Render(AudioBlock& sound, double step, float volume) {
  for (int i = 0; i < kBlockFrames; ++i) sound[i] = Interpolate(*stream_, cursor_ + step * i);
  cursor_ += step * kBlockFrames;
  stream_->ForgetBefore(static_cast<std::int64_t>(cursor_) - kFramesBehind);

  lowPass_.Apply(lowPassHz_, sound);
  highPass_.Apply(highPassHz_, sound);

  const float gainStep = (volume - gain_) / kBlockFrames;
  for (int i = 0; i < kBlockFrames; ++i) sound[i] *= gain_ + gainStep * static_cast<float>(i + 1);
  gain_ = volume;
}

}  // namespace purrlo::engine
