/*
 * Checks the horizontal place of each lane for a given screen layout, and how extra width moves
 * the lanes.
 */
#include "notes/spawner/lane_positions.h"

#include <gmock/gmock.h>

#include <vector>

namespace purrlo::test {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// With 1.55, the left cat's lanes stand that far in from -5 and from 0, at -3.45 and -1.55, and
// the half lane midway at -2.5. The right side mirrors this.
TEST(LanePositions, EachCatHasTwoLanesAroundItsPointAndAHalfLaneBetween) {
  const notes::LanePositions design = notes::LanePositions::Of(-5, 0, 5, 1.55f, 0);
  std::vector<float> xs;
  for (core::LaneType lane :
       {core::LaneType::One, core::LaneType::One_half, core::LaneType::Two, core::LaneType::Three,
        core::LaneType::Three_half, core::LaneType::Four}) {
    xs.push_back(design.X(lane).value());
  }
  EXPECT_THAT(xs, ElementsAre(FloatEq(-3.45f), FloatEq(-2.5f), FloatEq(-1.55f), FloatEq(1.55f),
                              FloatEq(2.5f), FloatEq(3.45f)));
  // No lane gives an empty result, not a position of 0.
  EXPECT_EQ(design.X(core::LaneType::None), std::nullopt);
  // A wider screen moves both cats' lanes outwards.
  const notes::LanePositions wide = notes::LanePositions::Of(-5, 0, 5, 1.55f, 0.2f);
  EXPECT_FLOAT_EQ(wide.one, -3.65f);
  EXPECT_FLOAT_EQ(wide.four, 3.65f);
  EXPECT_FLOAT_EQ(wide.two, -1.75f);
}

}  // namespace
}  // namespace purrlo::test
