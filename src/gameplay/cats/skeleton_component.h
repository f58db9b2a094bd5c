#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"

namespace purrlo::gameplay {

// One of a cat view's skeletons, in the world or on a canvas, beside it on its node. It remembers
// what it last started on each track, which the runtime does not say.
class SkeletonComponent : public Component {
 public:
  struct Started {
    std::string animation;
    bool loops = false;
    float speed = 1;
  };

  SkeletonComponent(Skeleton& skeleton, bool isInterface)
      : skeleton_(skeleton), isInterface_(isInterface) {}

  Skeleton& GetSkeleton() const { return skeleton_; }
  const Rig& DataAsset() const { return skeleton_.GetRig(); }
  bool IsInterface() const { return isInterface_; }

  // Interface skeletons only: a world skeleton keeps its colours.
  void SetColor(Color colour);

  // False, logged, and nothing started, when the rig has no such animation.
  bool Play(std::string_view animation, const Playback& playback = {});
  const Started& Playing(int track) const { return started_.at(track); }

 private:
  Skeleton& skeleton_;
  bool isInterface_;
  std::array<Started, 2> started_;
};

}  // namespace purrlo::gameplay
