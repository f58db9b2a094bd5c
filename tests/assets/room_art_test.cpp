/*
 * Checks that the rooms' backdrops exist, fill the screen and stay out of memory while not shown.
 * The geometry tests work on sprite boxes and texels alone, while the memory test launches the
 * engine and shows one room after another in a live scene.
 */
#include "assets/art_test.h"
#include "engine/draw/pixels.h"
#include "engine/draw/sprite_view.h"
#include "engine/scene/scenes.h"

namespace purrlo::test {
namespace {

// In design pixels: 9:21, 9:16 and 3:4.
constexpr Vec2 kScreens[] = {{1080, 2520}, {1080, 1920}, {1440, 1920}};

// The screen as seen from a pivot that lies `share` of the way up its middle.
Box SeenFrom(float share, Vec2 screen) {
  // With a share of 0.25 and a height of 1920, the centre lies 480 above the pivot, so the box
  // runs from -480 to 1440.
  return Box::Around({0, (0.5f - share) * screen.y}, screen);
}

bool IsOpaque(const Sprite& sprite) {
  const Patch& patch = sprite.GetPatch();
  const auto page = patch.texture->FetchPixels();
  const Vec2 size(page->width, page->height);
  // The page counts its rows from the top.
  const glm::ivec2 first = glm::round(patch.uv.At({0, 1}) * size);
  const glm::ivec2 end = glm::round(patch.uv.At({1, 0}) * size);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      if (page->At(x, y).a != 255) return false;
    }
  }
  // A region without rows would pass the loops with nothing looked at, so it counts as not opaque.
  return first.y < end.y;
}

class RoomArt : public ArtTest {
 protected:
  const Json data_ = ReadData("Rooms");
};

TEST_F(RoomArt, EveryThemeHasARoomAndEveryNamedSpriteExists) {
  for (const char* theme :
       {"Default", "Wedding", "Autumn", "Spring", "Winter", "Wednesday", "Bedroom", "Livingroom"}) {
    for (const char* part : {"wall", "table", "preview"}) {
      EXPECT_TRUE(data_.at("rooms").at(theme).contains(part)) << theme << " has no " << part;
    }
  }
  // Flattening yields the leaves at whatever depth, so each value in the data has to be the name
  // of a sprite.
  for (const Json& name : data_.flatten()) EXPECT_TRUE(name.get<Sprite>()) << name;
}

TEST_F(RoomArt, BackdropsCoverEveryScreenWithNoGapAndNoOverlap) {
  for (const auto& [theme, room] : data_.at("rooms").items()) {
    SCOPED_TRACE(theme);
    const auto wall = room.at("wall").get<Sprite>();
    const auto table = room.at("table").get<Sprite>();
    EXPECT_TRUE(IsOpaque(wall));
    EXPECT_TRUE(IsOpaque(table));
    // The wall's lower corners must equal the table's upper ones exactly. The union taken below is
    // a box that would also span a gap, so it proves cover only together with these two checks.
    EXPECT_EQ(wall.Bounds().At({0, 0}), table.Bounds().At({0, 1}));
    EXPECT_EQ(wall.Bounds().At({1, 0}), table.Bounds().At({1, 1}));
    for (const Vec2 screen : kScreens) {
      for (const float shelfLine : {0.25f, 0.37f}) {
        EXPECT_TRUE(wall.Bounds().Union(table.Bounds()).Contains(SeenFrom(shelfLine, screen)));
      }
    }
  }

  const auto shop = data_.at("shopBackdrop").get<Sprite>();
  EXPECT_TRUE(IsOpaque(shop));
  for (const Vec2 screen : kScreens) EXPECT_TRUE(shop.Bounds().Contains(SeenFrom(0.8f, screen)));
}

TEST_F(RoomArt, OnlyTheRoomOnShowIsInMemoryEvenBesideAllPreviews) {
  engine_.Launch();
  const Json& rooms = data_.at("rooms");
  // Held until the test ends, so a wall packed into the same atlas as a preview would show as
  // loaded when its room is not on show.
  std::vector<Sprite> previews;
  for (const Json& room : rooms) previews.push_back(room.at("preview").get<Sprite>());

  for (const Json& shown : rooms) {
    Node& node = Scenes::Current().AddChild("Room");
    node.Add<SpriteView>(shown.at("wall").get<Sprite>());
    node.Add<SpriteView>(shown.at("table").get<Sprite>());
    engine_.Step();
    for (const Json& room : rooms) {
      EXPECT_EQ(IsAtlasLoaded(room.at("wall")), room == shown) << room;
    }
    node.Destroy();
    // This frame lets the destroyed node give up its sprites before the next room is checked.
    engine_.Step();
  }
}

}  // namespace
}  // namespace purrlo::test
