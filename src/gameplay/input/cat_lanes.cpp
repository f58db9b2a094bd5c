/*
 * Works out where one cat's three lanes lie from the scene's points, or from the constants here
 * when there are no tunables, together with a shared offset and the ratio scale.
 */
#include "gameplay/input/cat_lanes.h"

#include "core/game_system.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::gameplay {
namespace {

using notes::GameplaySceneTesterSetting;

// The lane points of a scene that sets no others.
constexpr float kLeftPointX = -5;
constexpr float kMiddlePointX = 0;
constexpr float kRightPointX = 5;

}  // namespace

CatLanes CatLanes::Of(bool isLeftCat) {
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  const float leftPoint = tunables != nullptr ? tunables->LeftPointX() : kLeftPointX;
  const float middlePoint = tunables != nullptr ? tunables->MiddlePointX() : kMiddlePointX;
  const float rightPoint = tunables != nullptr ? tunables->RightPointX() : kRightPointX;
  const float offset = GameplaySceneTesterSetting::Offset();
  const float spread = core::GameSystem::RatioScale() - 1;

  CatLanes lanes;
  if (isLeftCat) {
    // With points -5, 0 and 5, an offset of 1 and a ratio scale of 1.2, the left cat's lanes run
    // from -4.2 to -1.2 and the right cat's from 1.2 to 4.2. A larger scale moves the cats apart
    // without changing the width between their lanes.
    lanes.left = leftPoint + offset - spread;
    lanes.right = middlePoint - offset - spread;
  } else {
    lanes.left = middlePoint + offset + spread;
    lanes.right = rightPoint - offset + spread;
  }
  lanes.middle = (lanes.left + lanes.right) / 2;
  return lanes;
}

}  // namespace purrlo::gameplay
