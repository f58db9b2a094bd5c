/*
 * Fills a ring with a clip's frames in whole pieces, straight from the decoder or by way of the
 * stretcher. `written_` tells the reader how far it may read, and `forgotten_` tells the filler
 * how far it may overwrite. The constructor fills the head start itself, after the seek and the
 * stretcher are in place.
 */
#include "engine/audio/stream.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace purrlo::engine {
namespace {

// It divides the ring, so that no piece wraps around.
constexpr std::int64_t kPieceFrames = 1024;
// What plays until the streamer first comes by.
constexpr std::int64_t kHeadStartFrames = 6 * kPieceFrames;
constexpr std::int64_t kEndless = std::numeric_limits<std::int64_t>::max();

}  // namespace

Stream::Stream(const std::shared_ptr<const Mp3File>& file, double startSeconds, StreamPlan plan)
    : plan_(plan),
      rate_(file->Rate()),
      startSeconds_(startSeconds),
      clipSeconds_(file->Seconds()),
      decoder_(file),
      ring_(std::make_unique_for_overwrite<Stereo[]>(kRingFrames)) {
  const std::int64_t start = std::llround(startSeconds * rate_);
  const auto framesLeft = static_cast<double>(file->Frames() - start);
  // With 48000 frames left, a tempo of 1.5 gives a stream of 32000.
  length_ = plan.loops ? kEndless : std::llround(framesLeft / plan.tempo);

  if (start > 0) decoder_.Seek(start);
  if (plan.tempo != 1) stretcher_.emplace(rate_, plan.tempo);
  FillUpTo(kHeadStartFrames);
}

double Stream::SecondsAt(double frame) const {
  const double seconds = startSeconds_ + frame * plan_.tempo / rate_;
  if (plan_.loops) return std::fmod(seconds, clipSeconds_);
  return IsPastEnd(frame) ? clipSeconds_ : std::min(seconds, clipSeconds_);
}

bool Stream::HasUpTo(std::int64_t end) const {
  // Past the end nothing more is written, so only frames before it are waited for.
  return written_.load(std::memory_order_acquire) >= std::min(end, length_);
}

void Stream::FillUpTo(std::int64_t end) {
  std::int64_t written = written_.load(std::memory_order_relaxed);
  while (written < length_ && written + kPieceFrames <= end) {
    Produce({&ring_[written % kRingFrames], kPieceFrames});
    written += kPieceFrames;
    // Stored after the samples, so a reader that sees the new count sees them too.
    written_.store(written, std::memory_order_release);
  }
}

void Stream::Produce(std::span<Stereo> into) {
  if (!stretcher_) return Decode(into);
  // Until the stretcher has a whole piece to give, `into` serves as scratch space for its input.
  while (!stretcher_->Take(into)) {
    Decode(into);
    stretcher_->Put(into);
  }
}

// After the clip's end comes its beginning again, or silence.
void Stream::Decode(std::span<Stereo> into) {
  into = into.subspan(decoder_.Read(into).size());
  // A clip shorter than a piece goes round several times: 400 frames fill 1024 as 400, 400 and
  // 224.
  while (!into.empty() && plan_.loops) {
    decoder_.Seek(0);
    into = into.subspan(decoder_.Read(into).size());
  }
  std::ranges::fill(into, Stereo(0));
}

}  // namespace purrlo::engine
