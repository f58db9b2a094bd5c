/*
 * Hands the given pitch value to the audio source as its pitch correction, after logging it at
 * Error level.
 */
#include "notes/song/endless_mode_audio_mixer.h"

#include <fmt/core.h>

#include "core/game_system.h"

namespace purrlo::notes {

void EndlessModeAudioMixer::SetPitch(float pitchValue) {
  core::GameSystem::Log(fmt::format("Endless mode audio mixer pitch is {}", pitchValue),
                        core::LogLevel::Error);
  _audioMixer.pitchCorrection = pitchValue;
}

}  // namespace purrlo::notes
