#pragma once

namespace purrlo::gameplay {

// Where one cat's food falls: its three lanes, from left to right, in world x. They are the same
// places the spawner puts the notes at, so they spread outward on screens wider than 9:16.
struct CatLanes {
  float left = 0;
  float middle = 0;
  float right = 0;

  // From the tunables' lane points, the lane offset and the screen's proportions.
  static CatLanes Of(bool isLeftCat);
};

}  // namespace purrlo::gameplay
