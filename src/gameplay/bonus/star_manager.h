#pragma once

#include <vector>

#include "core/scene_instance.h"

namespace purrlo::gameplay {

// Where the song's three stars fall: the shares of the song's length at which the spawner puts
// them. A star's index is its place in the list.
class StarManager : public core::SceneInstance<StarManager> {
 public:
  static constexpr bool STAR_ACTIVE = true;
  static constexpr int STAR_AMOUNT = 1;
  // Seconds of a star's fade.
  static constexpr float FadeTimeVFX = 0.5f;

  const std::vector<float>& StarPositions() const { return starPositions; }

 private:
  void OnCreate() override { Register(); }

  std::vector<float> starPositions{0.2f, 0.5f, 0.9f};
};

}  // namespace purrlo::gameplay
