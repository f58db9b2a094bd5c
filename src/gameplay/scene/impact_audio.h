#pragma once

#include "core/scene_instance.h"
#include "engine/audio/audio_source.h"

namespace purrlo::gameplay {

// The one sound of food hitting the floor. The miss rule plays its source.
class ImpactAudio : public core::SceneInstance<ImpactAudio> {
 public:
  explicit ImpactAudio(AudioSource& impactAudioSource) : impactAudioSource(impactAudioSource) {}

  void PlayImpact() { impactAudioSource.Play(); }

  AudioSource& impactAudioSource;

 private:
  void OnCreate() override { Register(); }
};

// The source with its clip, in the gameplay scene's `world`.
ImpactAudio& BuildImpactAudio(Node& world);

}  // namespace purrlo::gameplay
