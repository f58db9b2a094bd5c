#include <array>

#include "assets/art_test.h"
#include "engine/draw/pixels.h"

namespace purrlo::test {
namespace {

// The white glyphs that lie on buttons, each in a box of 88 design pixels about its pivot.
constexpr const char* kGlyphs[] = {
    "ui/gear",       "ui/pause",   "ui/play",  "ui/house", "ui/replay", "ui/next",
    "ui/music",      "ui/video",   "ui/close", "ui/back",  "ui/lock",   "ui/gift",
    "ui/heart_plus", "ui/palette", "ui/skins", "ui/tower", "ui/folder", "ui/arrow_up",
};

// The opacity of the sprite's texel at a point in design pixels from its pivot, y up.
int AlphaAt(const Sprite& sprite, Vec2 point) {
  const Patch& patch = sprite.GetPatch();
  const auto page = patch.texture->FetchPixels();
  const glm::ivec2 texel = glm::floor(patch.UvAt(point) * Vec2(page->width, page->height));
  return page->At(texel.x, texel.y).a;
}

std::array<float, 4> Sides(const Insets& insets) {
  return {insets.left, insets.top, insets.right, insets.bottom};
}

int HighestAlphaOnTheEdge(const Sprite& sprite) {
  const Patch& patch = sprite.GetPatch();
  const auto page = patch.texture->FetchPixels();
  const Vec2 size(page->width, page->height);
  // The page counts its rows from the top.
  const glm::ivec2 first = glm::round(patch.uv.At({0, 1}) * size);
  const glm::ivec2 last = glm::ivec2(glm::round(patch.uv.At({1, 0}) * size)) - 1;
  int highest = 0;
  for (int x = first.x; x <= last.x; ++x) {
    highest = std::max({highest, int{page->At(x, first.y).a}, int{page->At(x, last.y).a}});
  }
  for (int y = first.y; y <= last.y; ++y) {
    highest = std::max({highest, int{page->At(first.x, y).a}, int{page->At(last.x, y).a}});
  }
  return highest;
}

using InterfaceArt = ArtTest;

// A glyph that reaches its box's edge is cut off there.
TEST_F(InterfaceArt, GlyphsFillTheirBoxWithoutTouchingItsEdge) {
  for (const char* name : kGlyphs) {
    const Sprite glyph(name);
    EXPECT_EQ(glyph.Bounds(), Box::Around({0, 0}, Vec2(88))) << name;
    EXPECT_EQ(HighestAlphaOnTheEdge(glyph), 0) << name;
  }
}

// A rim is laid over its face at the same size, so the two must stretch alike.
TEST_F(InterfaceArt, EveryFaceAndItsRimShareTheirBoxAndSlices) {
  for (const char* shape : {"button", "panel", "pill", "bubble", "bubble_tail", "ribbon", "ring"}) {
    const Sprite face(std::string("ui/") + shape);
    const Sprite rim(std::string("ui/") + shape + "_rim");
    EXPECT_EQ(face.Bounds(), rim.Bounds()) << shape;
    EXPECT_EQ(Sides(face.Slice()), Sides(rim.Slice())) << shape;
  }
}

// The tail's pivot lies on the bottom edge of the bubble's box, 4 pixels below the middle of the
// bubble's 8 pixel rim. Its face covers that rim between its sides, and its own rim leaves the
// join open, so that no line is seen across it.
TEST_F(InterfaceArt, TheBubblesTailHidesTheRimWhereTheyJoin) {
  const Sprite tail("ui/bubble_tail");
  const Sprite tailRim("ui/bubble_tail_rim");
  for (const float x : {-12.f, 0.f, 12.f}) {
    for (const float y : {1.f, 4.f, 7.f}) {
      EXPECT_EQ(AlphaAt(tail, {x, y}), 255) << x << ", " << y;
      EXPECT_EQ(AlphaAt(tailRim, {x, y}), 0) << x << ", " << y;
    }
  }
  EXPECT_EQ(AlphaAt(tailRim, {0, -44}), 255) << "the tip is outlined";
}

}  // namespace
}  // namespace purrlo::test
