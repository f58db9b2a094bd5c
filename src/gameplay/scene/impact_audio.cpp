/*
 * Builds the node that holds the floor-impact sound, its source first, because ImpactAudio keeps a
 * reference to it.
 */
#include "gameplay/scene/impact_audio.h"

namespace purrlo::gameplay {

ImpactAudio& BuildImpactAudio(Node& world) {
  Node& node = world.AddChild("ImpactAudio");
  auto& source = node.Add<AudioSource>(AudioClip::Packaged("audio/sfx/impact.mp3"));
  return node.Add<ImpactAudio>(source);
}

}  // namespace purrlo::gameplay
