/*
 * Passes colour and playback on to a skeleton and remembers what was last started on each track.
 */
#include "gameplay/cats/skeleton_component.h"

namespace purrlo::gameplay {

void SkeletonComponent::SetColor(Color colour) {
  if (isInterface_) skeleton_.color = colour;
}

bool SkeletonComponent::Play(std::string_view animation, const Playback& playback) {
  if (!skeleton_.Play(animation, playback)) return false;
  // Written only after a successful start, so a refused animation leaves the track's earlier
  // record in place.
  started_.at(playback.track) = {std::string(animation), playback.loops, playback.speed};
  return true;
}

}  // namespace purrlo::gameplay
