#pragma once

#include "engine/particles/particles.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"

namespace purrlo::screens {

// A cat that keeps the player company while the game loads, and likes to be petted.
class WaitingCat : public Component {
 public:
  WaitingCat(Skeleton& skeleton, Button& body, Particles& hearts)
      : skeleton_(skeleton), body_(body), hearts_(hearts) {}

 private:
  void OnActivate() override;

  Routine EnjoyPetting();

  Skeleton& skeleton_;
  Button& body_;
  Particles& hearts_;
};

}  // namespace purrlo::screens
