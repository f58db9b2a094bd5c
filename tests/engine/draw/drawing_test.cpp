/*
 * Draws small scenes and judges them by the pixels that come out, and in places by the number of
 * batches and vertices. The fixture's Shoot steps the engine once and keeps the picture, which At
 * then reads relative to the middle of the screen. Positions in the world are in units of 54
 * pixels, while canvas sizes are in design units, two to a pixel on this screen. The atlas tests
 * build their own engines, since they need other screens or assets.
 */
#include <gmock/gmock.h>

#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/line_view.h"
#include "engine/draw/sprite_view.h"
#include "engine/scene/scenes.h"
#include "engine/system/resources.h"
#include "engine/ui/image.h"
#include "support/matchers.h"
#include "support/test_assets.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

constexpr int kRed = 0xff0000;
constexpr int kGreen = 0x00ff00;
constexpr int kBlue = 0x0000ff;
constexpr int kNothing = 0x000000;

// A white disc, 40 pixels in radius on the test's screen, where a unit is 54 pixels.
SpriteView& AddDisc(Node& parent, Vec2 position, int rgb, Sorting sorting = {}) {
  Node& node = parent.AddChild("Disc");
  node.SetPosition(position);
  auto& view = node.Add<SpriteView>("ui/disc", sorting);
  view.color = Color::Hex(rgb);
  return view;
}

Node& AddSquare(Node& parent, Vec2 offset, float side) {
  Node& node = parent.AddChild("Square");
  node.Rect().Place(anchor::kCenter, offset, Vec2(side));
  return node;
}

class Drawing : public testing::Test {
 protected:
  // Must be called again after each change to the scene, because At reads the stored picture and
  // not the live screen.
  void Shoot() {
    engine.Step();
    picture = engine.Shoot();
  }
  // From the middle of the screen, y up.
  Pixel At(int x, int y) const { return picture.At(270 + x, 480 - y); }

  TestEngine engine;
  Node& root = Scenes::Current();
  Pixels picture;
};

TEST_F(Drawing, LayerThenOrderThenTreeDecideWhatIsOnTop) {
  // The three stacks lie 108 pixels apart, and red should win in each. On the left, layer 1 beats
  // order 999. In the middle, order 1 beats the later sibling. On the right, sorting is equal and
  // the later sibling wins, while the green disc after it is inactive.
  AddDisc(root, {-2, 0}, kRed, {.layer = 1});
  AddDisc(root, {-2, 0}, kGreen, {.order = 999});
  AddDisc(root, {0, 0}, kRed, {.order = 1});
  AddDisc(root, {0, 0}, kGreen);
  AddDisc(root, {2, 0}, kGreen);
  AddDisc(root, {2, 0}, kRed);
  AddDisc(root, {2, 0}, kGreen).GetNode().SetActive(false);
  AddCanvas(root, "Backdrop", {.layer = -1}).Add<Image>(Color::Hex(kBlue));

  Shoot();

  for (const int x : {-108, 0, 108}) EXPECT_THAT(At(x, 0), LooksLike(kRed)) << x;
  EXPECT_THAT(At(0, 100), LooksLike(kBlue));
  // Six visible discs and a backdrop make only two batches, although layers and orders differ.
  EXPECT_EQ(engine.LastFrame().Batches().size(), 2u);
}

TEST_F(Drawing, APictureDrawnSmallIsDrawnFromItsSmallerLevels) {
  // The radius shrinks from 40 pixels to 10, so 20 pixels out is empty now but would be red at
  // full size.
  AddDisc(root, {0, 0}, kRed).GetNode().SetScale(0.25f);

  Shoot();

  EXPECT_THAT(At(0, 0), LooksLike(kRed));
  EXPECT_THAT(At(20, 0), LooksLike(kNothing));
}

TEST_F(Drawing, TheCameraMovesAndZoomsTheWorld) {
  auto& camera = root.AddChild("Camera").Add<Camera>();
  camera.GetNode().SetPosition({100, 100});
  // Half the screen is 480 pixels high, so 4.8 units make 100 pixels to a unit. The disc at (101,
  // 102) lands at (100, 200) from the middle, and its radius grows to 40 * 100 / 54, about 74
  // pixels. Its right edge is thus near 174, between the two points probed.
  camera.halfHeight = 4.8f;
  camera.background = Color::Hex(kBlue);
  AddDisc(root, {101, 102}, kRed);
  AddDisc(root, {0, 0}, kRed);

  Shoot();

  EXPECT_THAT(At(170, 200), LooksLike(kRed));
  EXPECT_THAT(At(180, 200), LooksLike(kBlue));
  // Screen points count from the bottom left corner here: 370 is 270 + 100, and 680 is 480 + 200.
  EXPECT_THAT(Camera::ScreenToWorld() * Vec2(370, 680), IsAt(101, 102));
  EXPECT_EQ(engine.LastFrame().Vertices().size(), 4u) << "what is out of sight is left out";
}

TEST_F(Drawing, AMaskHidesEitherSideOfItAndBreaksNoBatch) {
  Node& maskNode = root.AddChild("Mask");
  // Puts the upper edge of the mask level with the middles of both discs, so that points 3 pixels
  // above and below fall on different sides.
  maskNode.SetPosition({0, -164 / kPixelsPerUnit});
  maskNode.SetScale({6, 2});
  auto& mask = maskNode.Add<SpriteMask>("ui/disc");
  SpriteView& outside = AddDisc(root, {-2, 0}, kRed);
  outside.GetNode().SetRotation(30);
  outside.ShowOnly(MaskSide::Outside, mask);
  AddDisc(root, {2, 0}, kRed).ShowOnly(MaskSide::Inside, mask);

  Shoot();

  EXPECT_THAT(At(-108, 3), LooksLike(kRed));
  EXPECT_THAT(At(-108, -3), LooksLike(kNothing));
  EXPECT_THAT(At(108, 3), LooksLike(kNothing));
  EXPECT_THAT(At(108, -3), LooksLike(kRed));
  // This point is about 49 pixels from the middle of the disc, beyond its radius of 40. It would
  // show if the whole disc were fitted into the masked part.
  EXPECT_THAT(At(108 + 35, -35), LooksLike(kNothing)) << "cut, and not squeezed";
  EXPECT_EQ(engine.LastFrame().Batches().size(), 1u);
}

TEST_F(Drawing, GroupsMultiplyAndClipsNest) {
  // Outer covers -50 to 50 pixels across and inner 0 to 100, so only 0 to 50 lies in both clips.
  // The probes at -25 and 75 are each inside just one of them.
  Node& outer = AddSquare(AddCanvas(root, "Canvas"), {0, 0}, 200);
  Node& inner = AddSquare(outer, {100, 0}, 200);
  for (Node* node : {&outer, &inner}) {
    node->Add<Clip>();
    node->Add<Group>().SetAlpha(0.5f);
  }
  AddSquare(inner, {0, 0}, 1000).Add<Image>(kWhite);

  Shoot();

  // Two groups of one half leave a quarter of white: 255 / 4 is about 64, or 0x40.
  EXPECT_THAT(At(25, 0), LooksLike(0x404040));
  EXPECT_THAT(At(-25, 0), LooksLike(kNothing));
  EXPECT_THAT(At(75, 0), LooksLike(kNothing));
}

TEST_F(Drawing, ImagesFillFromTheirSideAndSlicedOnesKeepTheirCorners) {
  // Which quarters show at a fill of 0.3: top left, top right, bottom left, bottom right.
  const std::pair<FillFrom, std::string> kCases[] = {{FillFrom::Left, "x.x."},
                                                     {FillFrom::Right, ".x.x"},
                                                     {FillFrom::Bottom, "..xx"},
                                                     {FillFrom::Top, "xx.."},
                                                     {FillFrom::ClockwiseFromTop, ".x.."}};
  // The square spans 200 pixels either way from the middle. Filled to 0.3 from the left, it shows
  // from -200 to -80, which takes in the probes at -100 and not those at 100.
  auto& image = AddSquare(AddCanvas(root, "Canvas"), {0, 0}, 800).Add<Image>("ui/panel");
  image.fill = 0.3f;
  for (const auto& [from, quarters] : kCases) {
    // Clockwise, 0.3 of a turn is 108 degrees. That passes the top right probe at 45 degrees but
    // not the bottom right one at 135.
    image.fillFrom = from;
    Shoot();
    std::string shown;
    for (const Pixel& pixel : {At(-100, 100), At(100, 100), At(-100, -100), At(100, -100)}) {
      shown += pixel.r > 0 ? 'x' : '.';
    }
    EXPECT_EQ(shown, quarters);
  }

  image.fill = 1;
  Shoot();
  // The square's corner is at (200, 200). The panel's rounding cuts off the point 4 pixels in, but
  // leaves the one 15 pixels in.
  EXPECT_THAT(At(185, 185), LooksLike(0xffffff)) << "a stretched corner would be cut wider";
  EXPECT_THAT(At(196, 196), LooksLike(kNothing));
}

TEST_F(Drawing, ALineRepeatsAndScrollsItsSprite) {
  auto& line = root.AddChild("Line").Add<LineView>("ui/disc");
  // Four units are 216 pixels, so two repeats take 108 each. The discs' middles lie at 54 and 162,
  // they meet at 108, and 270 is past the end.
  line.to = {0, 4};
  line.repeats = 2;
  // Off the middle of the line, only the middles of the discs are wide enough to show.
  const auto showsAt = [&](int y) { return At(36, y).r > 0; };

  Shoot();
  EXPECT_TRUE(showsAt(54) && showsAt(162));
  EXPECT_FALSE(showsAt(3) || showsAt(108) || showsAt(270));

  // Two whole repeats change nothing, so this shifts the pattern by half a disc. The middles move
  // to 0, 108 and 216, and the outer discs are cut where the line ends.
  line.scroll = -2.5f;
  Shoot();
  EXPECT_TRUE(showsAt(3) && showsAt(108));
  EXPECT_FALSE(showsAt(-3) || showsAt(54) || showsAt(220));
}

TEST(Atlas, EdgesStayAPixelOrTwoWideOnTheSmallestAndTheLargestScreen) {
  for (const Vec2 screen : {Vec2(360, 640), Vec2(720, 1280), Vec2(1440, 2560)}) {
    for (const float scale : {1.f, 0.4f}) {
      TestEngine engine({.device = {.screenSize = screen}});
      AddDisc(Scenes::Current(), {0.003f, 0}, 0xffffff).GetNode().SetScale(scale);
      const Pixels picture = engine.Shoot();

      // A jagged disc has no grey rim, and a blurred one a wide one.
      const auto isGrey = [](const Pixel& pixel) { return pixel.r > 16 && pixel.r < 240; };
      // The circumference in pixels, from a radius of 80 design units. The count of grey pixels
      // divided by it gives the mean width of the rim.
      const float rimLength = Radians(360) * 80 * scale * Device::Current().DesignScale();
      const float rimWidth = std::ranges::count_if(picture.data, isGrey) / rimLength;
      EXPECT_THAT(rimWidth, testing::AllOf(testing::Gt(0.7), testing::Lt(1.7)))
          << screen.x << " wide at " << scale;
    }
  }
}

TEST(Atlas, IsHeldOnlyAsLongAsOneOfItsSprites) {
  const TestEngine engine;
  Sprite sprite = "ui/paw";
  EXPECT_TRUE(Atlas::IsLoaded("ui"));
  // Dropping the last sprite unloads the atlas at once, with no frame in between.
  sprite = {};
  EXPECT_FALSE(Atlas::IsLoaded("ui"));
}

TEST(Atlas, ItsPixelsAreReadOnlyWhenDrawnOrPreloaded) {
  const TestAssets assets;
  assets.Write("art/ui.half.png", "not a picture");
  TestEngine engine(assets.Setup());
  // Loading succeeds although the picture is broken, and so does a frame that draws none of it.
  // Preload itself does not throw either: the error comes out of the next Shoot.
  const auto atlas = Atlas::Load("ui");
  EXPECT_NO_THROW(engine.Shoot());
  atlas->Preload();
  EXPECT_THROW(engine.Shoot(), AssetError);
}

TEST(Atlas, WhatIsMissingOrMalformedIsNamed) {
  const TestAssets assets;
  assets.Write("art/cut.json", R"({"size": [16, 16], "sprites": {"a": {"box")");
  assets.Write("art/odd.json", R"({"size": [16, 16], "sprites": {"a": {"box": "wide"}}})");
  const TestEngine engine(assets.Setup());
  // Each name is paired with what the message must mention. "cut" breaks off in the middle of its
  // JSON, "odd" is valid JSON with a box of the wrong type, and "paw" names no atlas.
  const std::pair<const char*, const char*> kNameAndBlame[] = {{"ui/nothing", "ui/nothing"},
                                                               {"none/a", "none.json"},
                                                               {"cut/a", "cut.json"},
                                                               {"odd/a", "odd.json"},
                                                               {"paw", "paw.json"}};
  for (const auto& [name, blame] : kNameAndBlame) {
    EXPECT_THAT([name = name] { Sprite{name}; },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(blame)));
  }
}

}  // namespace
}  // namespace purrlo::test
