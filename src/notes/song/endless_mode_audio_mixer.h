#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace purrlo::notes {

// Keeps the song in its key while an endless loop plays it faster: the mixer's correction is the
// inverse of the song's pitch.
class EndlessModeAudioMixer : public Component {
 public:
  static constexpr const char* MIXER_PITCH = "EndlessModePitch";

  explicit EndlessModeAudioMixer(AudioSource& audioMixer) : _audioMixer(audioMixer) {}

  void SetPitch(float pitchValue);

 private:
  AudioSource& _audioMixer;
};

}  // namespace purrlo::notes
