#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"

namespace purrlo::gameplay {

// The second figure of a cat that naps after a song: a skeleton of its own, with a skin for each
// cat that can, which settles down once and then sleeps on.
class CharacterSpecialActions : public Component {
 public:
  CharacterSpecialActions(Skeleton& skeleton, std::string animIdleToRelax, std::string animRelax)
      : skeleton_(skeleton),
        animIdleToRelax(std::move(animIdleToRelax)),
        animRelax(std::move(animRelax)) {}

  bool HasSkin(std::string_view skinName) const;
  // False, and no change, for a cat that does not nap.
  bool SetSkin(std::string_view skinName, float scaleX);
  // Needs its node to be shown first.
  void Relax();
  float GetDuration(std::string_view animation) const { return skeleton_.Duration(animation); }

  Skeleton& GetSkeleton() const { return skeleton_; }

 private:
  static Routine RelaxSequence(Ref<CharacterSpecialActions> actions);

  Skeleton& skeleton_;
  std::string animIdleToRelax;
  std::string animRelax;
};

}  // namespace purrlo::gameplay
