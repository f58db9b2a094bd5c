#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/mp3_decoder.h"
#include "engine/audio/time_stretcher.h"

namespace purrlo::engine {

// How a stream goes through its clip. It cannot change on the way.
struct StreamPlan {
  bool loops = false;
  // Frames of the clip to a frame of the stream, in the same key.
  double tempo = 1;

  bool operator==(const StreamPlan&) const = default;
};

// A clip from one place on, decoded ahead into a ring. One thread fills it and one reads it, and
// neither waits for the other. Its frames are numbered from 0.
class Stream {
 public:
  // Decodes enough to begin with.
  Stream(const std::shared_ptr<const Mp3File>& file, double startSeconds, StreamPlan plan);

  const StreamPlan& Plan() const { return plan_; }
  int Rate() const { return rate_; }
  bool StartsMidway() const { return startSeconds_ > 0; }
  bool IsPastEnd(double frame) const { return frame >= static_cast<double>(length_); }
  // The place in the clip.
  double SecondsAt(double frame) const;

  // For the thread that fills it.
  void Fill() { FillUpTo(forgotten_.load(std::memory_order_acquire) + kRingFrames); }

  // For the thread that reads it.
  bool HasUpTo(std::int64_t end) const;
  Stereo operator[](std::int64_t frame) const {
    return frame >= 0 && frame < length_ ? ring_[frame & (kRingFrames - 1)] : Stereo(0);
  }
  void ForgetBefore(std::int64_t frame) { forgotten_.store(frame, std::memory_order_release); }

 private:
  // Two thirds of a second at the usual rates.
  static constexpr std::int64_t kRingFrames = 1 << 15;

  void FillUpTo(std::int64_t end);
  void Produce(std::span<Stereo> into);
  void Decode(std::span<Stereo> into);

  const StreamPlan plan_;
  const int rate_;
  const double startSeconds_;
  const double clipSeconds_;
  std::int64_t length_;

  Mp3Decoder decoder_;
  std::optional<TimeStretcher> stretcher_;

  std::unique_ptr<Stereo[]> ring_;
  std::atomic<std::int64_t> written_ = 0;
  std::atomic<std::int64_t> forgotten_ = 0;
};

}  // namespace purrlo::engine
