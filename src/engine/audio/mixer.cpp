/*
 * Sums the sounding voices into numbered blocks. Mix only clears a finished slot's raw pointer;
 * the owning one is dropped later, in ReleaseFinishedVoices or when Add reuses the slot.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <glm/common.hpp>

namespace purrlo::engine {

bool Mixer::Add(const std::shared_ptr<Voice>& voice) {
  const auto slot = std::ranges::find_if(slots_, [](const Slot& each) { return !each.sounding; });
  if (slot == slots_.end()) return false;
  streamer_.Add(voice->GetStream());
  slot->owner = voice;
  // Set last, because Mix uses the voice as soon as this is not null.
  slot->sounding = voice.get();
  return true;
}

void Mixer::ReleaseFinishedVoices() {
  for (Slot& slot : slots_) {
    if (!slot.sounding) slot.owner.reset();
  }
}

void Mixer::Mix(AudioBlock& mix, double time) {
  mix.fill(Stereo(0));
  for (Slot& slot : slots_) {
    Voice* voice = slot.sounding;
    if (voice != nullptr && !voice->MixInto(mix, nextBlock_)) slot.sounding = nullptr;
  }
  for (Stereo& frame : mix) frame = glm::clamp(frame, -1.f, 1.f);
  clock_.NoteRequest(nextBlock_++, time);
}

}  // namespace purrlo::engine
