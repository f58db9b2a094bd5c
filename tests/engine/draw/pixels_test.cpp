/*
 * Compares halved pictures, pixel by pixel, with ones worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/draw/pixels.h"

namespace purrlo::test {
namespace {

using engine::Pixel;
using engine::Pixels;

// Fills the pixels in the order of their data, with each value in all four channels. There must be
// at least width times height values, as the end of the list is not checked.
Pixels Grey(int width, int height, std::initializer_list<std::uint8_t> values) {
  Pixels pixels(width, height);
  auto value = values.begin();
  for (Pixel& pixel : pixels.data) {
    pixel = {*value, *value, *value, *value};
    ++value;
  }
  return pixels;
}

TEST(Pixels, HalvedTakesTheMeanOfEachFourAndLeavesAnOddEdgeOut) {
  struct Case {
    Pixels full;
    Pixels half;
  };
  // In the 4 by 2 case the left block is (0 + 40 + 80 + 0) / 4 = 30. In the 3 by 3 case only 4, 8,
  // 12 and 16 count, so a stray 255 would show.
  const Case kCases[] = {
      // Rounded to the nearest.
      {Grey(2, 2, {0, 1, 1, 1}), Grey(1, 1, {1})},
      {Grey(4, 2, {0, 40, 200, 200, 80, 0, 100, 100}), Grey(2, 1, {30, 150})},
      {Grey(3, 3, {4, 8, 255, 12, 16, 255, 255, 255, 255}), Grey(1, 1, {10})},
      // A side of one pixel stays one pixel.
      {Grey(1, 4, {10, 20, 30, 50}), Grey(1, 2, {15, 40})},
      {Grey(1, 1, {7}), Grey(1, 1, {7})},
  };
  for (const Case& each : kCases) {
    const Pixels half = each.full.Halved();
    EXPECT_EQ(half.width, each.half.width);
    EXPECT_EQ(half.height, each.half.height);
    EXPECT_EQ(half.data, each.half.data) << each.full.width << "x" << each.full.height;
  }
}

}  // namespace
}  // namespace purrlo::test
