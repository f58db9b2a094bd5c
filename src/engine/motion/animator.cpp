/*
 * Advances the current clip's time once a frame, poses it, and then looks for a way out. Play is
 * the one place that switches clips, and it poses at once, so the new clip shows in the same
 * frame. The order in OnFrame matters: the pose comes first, then the end callback, then the
 * exits.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace purrlo::engine {

void Animator::Play(std::string_view name) {
  const Clip* clip = FindClip(name);
  if (clip == nullptr) {
    Log::Warning("The animator has no clip \"{}\"", name);
    return;
  }
  current_ = clip - clips_.data();
  time_ = 0;
  hasEnded_ = false;
  Pose();
}

void Animator::Reset() {
  flags_.clear();
  Play(clips_.front().name);
}

const Animator::Clip* Animator::FindClip(std::string_view name) const {
  const auto clip = std::ranges::find(clips_, name, &Clip::name);
  return clip != clips_.end() ? &*clip : nullptr;
}

bool Animator::Flag(const std::string& name) const {
  const auto flag = flags_.find(name);
  return flag != flags_.end() && flag->second;
}

void Animator::OnFrame() {
  const Clip& clip = Current();
  time_ += Time::Delta(clock_) * speed;
  const bool endsNow = !hasEnded_ && time_ >= clip.seconds;
  // Keeps the overshoot, so that a loop does not drift: 1.25 s in a clip of 1 s goes on at 0.25 s.
  if (endsNow && clip.loops) time_ = std::fmod(time_, clip.seconds);
  hasEnded_ |= endsNow && !clip.loops;
  Pose();

  if (endsNow && clip.onEnd) clip.onEnd();
  // The callback may have played another clip, and the exits of the old one must not override
  // that.
  if (&clip != &Current()) return;
  const auto exit = std::ranges::find_if(clip.exits, [&](const Exit& way) {
    // The first exit that fits wins, so their order is their priority.
    return way.flag.empty() ? endsNow : Flag(way.flag) == way.value;
  });
  if (exit != clip.exits.end()) Play(exit->to);
}

void Animator::OnDeactivate() {
  if (!keepsStateWhileInactive) Reset();
}

void Animator::Pose() const {
  const Clip& clip = Current();
  if (clip.pose) clip.pose(time_ < clip.seconds ? time_ / clip.seconds : 1);
}

}  // namespace purrlo::engine
