#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_format.h"
#include "engine/audio/audio_source.h"
#include "engine/base/namespace.h"

namespace purrlo::test {

// A file of tests/fixtures.
std::string ReadFixture(std::string_view name);

// The sound that `wave` gives for each second, made into an MP3 of the best quality.
AudioClip MakeClip(double seconds, const std::function<Stereo(double)>& wave,
                   int rate = kOutputRate);
AudioClip MakeTone(double seconds, double hertz, float amplitude = 0.25f);
Stereo Tone(double second, double hertz, float amplitude);

// On a node of its own in the current scene.
AudioSource& AddSource(AudioClip clip = {});

// Keeps all that the simulated device plays.
class Microphone {
 public:
  Microphone();

  const std::vector<Stereo>& All() const { return frames_; }
  std::span<const Stereo> Last(double seconds) const;
  // How strong one frequency was in the last tenth of a second, on the left or on the right.
  float Amplitude(double hertz, int channel = 0) const;

 private:
  std::vector<Stereo> frames_;
  Scope listening_;
};

}  // namespace purrlo::test
