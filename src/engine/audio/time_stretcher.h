#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_format.h"

namespace soundtouch {
class SoundTouch;
}

namespace purrlo::engine {

// Changes the tempo of a sound and keeps its key, by splicing short pieces of it. Frame n of what
// comes out lies around frame n * tempo of what went in: now before it, now after, and on it on
// average.
class TimeStretcher {
 public:
  TimeStretcher(int rate, double tempo);
  ~TimeStretcher();

  void Put(std::span<const Stereo> frames);
  // Fills all of `into`, or returns false when more has to be put in first.
  bool Take(std::span<Stereo> into);

 private:
  std::unique_ptr<soundtouch::SoundTouch> library_;
  std::size_t framesToDrop_ = 0;
};

}  // namespace purrlo::engine
