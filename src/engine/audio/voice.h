#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/audio/block_log.h"
#include "engine/audio/filter.h"
#include "engine/audio/stream.h"

namespace purrlo::engine {

// What may change while a voice sounds.
struct VoiceControls {
  float volume = 1;
  // How fast the stream is read, and so how high it sounds. At 0 the voice stands still.
  float speed = 1;
  float lowPassHz = 0;
  float highPassHz = 0;
};

// One stream being played. The main thread steers it and the mixing thread renders it; they share
// nothing but atomics. It notes how far each block took it, so that the main thread can look up
// where it is at the frame that is being heard.
class Voice {
 public:
  Voice(std::shared_ptr<Stream> stream, const VoiceControls& controls);

  const std::shared_ptr<Stream>& GetStream() const { return stream_; }

  // For the main thread. Frames are those of the mixer's output.

  void Steer(const VoiceControls& controls);
  void Stop() { isStopped_ = true; }
  // The place in the clip, in seconds.
  double PositionAt(double frame) const;
  bool IsOverAt(double frame) const { return frame >= silentFromFrame_; }

  // For the mixing thread. Returns false with the last block that it has a part in.
  bool MixInto(AudioBlock& mix, std::int64_t block);

 private:
  void Render(AudioBlock& sound, double step, float volume);

  const std::shared_ptr<Stream> stream_;

  std::atomic<float> volume_;
  std::atomic<float> speed_;
  std::atomic<float> lowPassHz_;
  std::atomic<float> highPassHz_;
  std::atomic<bool> isStopped_ = false;

  // The cursor at the end of each block.
  BlockLog progress_;
  std::atomic<double> silentFromFrame_;

  // The mixing thread's own. The cursor counts frames of the stream.
  double cursor_ = 0;
  float gain_ = 0;
  Filter lowPass_{Filter::Passes::Low};
  Filter highPass_{Filter::Passes::High};
};

}  // namespace purrlo::engine
