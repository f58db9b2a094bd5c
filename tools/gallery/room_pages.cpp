// Every room behind cats and food at three screen shapes, and the art of the shop and the themes.

#include <fmt/core.h>

#include <array>

#include "engine/draw/canvas.h"
#include "gallery/poster.h"
#include "gallery/widgets.h"

namespace purrlo::gallery {
namespace {

namespace kit = screens::kit;

// The shapes are 9:16, 9:20 and 3:4.
constexpr std::array<Vec2, 3> kScreens{{{540, 960}, {540, 1200}, {768, 1024}}};

// Shares of the screen's height.
constexpr float kShelfLine = 0.28f;
constexpr float kMouthsInShop = 0.8f;

// Design pixels.
constexpr float kShelfHeight = 54;
constexpr float kSideMiddle = 266;

// A point in the middle of the screen, `share` of the way up.
Node& AddLine(Node& canvas, float share) {
  Node& line = canvas.AddChild("Line");
  // The rect has no size, so pieces added to the line are offset from this one point, whatever the
  // screen's shape.
  line.Rect().Place({0.5f, share}, {0, 0}, {0, 0});
  return line;
}

void SeatCat(Node& line, const char* rig, const char* skin, Vec2 feet) {
  Show(line, feet - Vec2(0, 4), "props/shelf");
  auto& cat = AddAt(line, feet).Add<Skeleton>(rig, skin);
  // A cat at x 0, like the shop's, faces the same way as one on the left.
  cat.facing = feet.x > 0 ? -1 : 1;
  cat.Play("idle", {.loops = true});
}

// Caramel food on the left and pink on the right, all over their lanes.
void ScatterFood(Node& line) {
  const std::array<std::pair<const char*, Vec2>, 5> servings{{
      {"food/ice_cream/short", {400, -560}},
      {"food/donut/short", {150, -720}},
      {"food/sushi/heavy", {420, -880}},
      {"food/candy/short", {240, -1040}},
      {"food/fruit/short", {380, -1480}},
  }};
  for (const auto& [food, place] : servings) {
    // Mirrors the place to the left: {400, -560} becomes {-400, -560}, while its pink twin goes to
    // {400, -620}, 60 higher, so the two sides are not level.
    Show(line, place * Vec2(-1, 1), fmt::format("{}_brown", food));
    Show(line, place - Vec2(0, 60), fmt::format("{}_pink", food));
  }
  Show(line, {130, -560}, "props/star_note");
}

void AddScore(Node& canvas) {
  // The line at share 1 is the screen's top edge, so the hearts hang 110 below it.
  Node& top = AddLine(canvas, 1);
  for (const float x : {-470.f, -390.f, -310.f}) Show(top, {x, 110}, "props/heart_full");
  AddLabel(canvas, "248", kit::OverRoom(130))
      .GetNode()
      .Rect()
      .Place(anchor::kTop, {0, -140}, {400, 170});
}

void BuildRoom(Node& root, const std::string& theme, bool isDressedForWedding) {
  const Json data = ReadData("Rooms");
  Node& canvas = AddCanvas(root, "Canvas");
  Node& line = AddLine(canvas, kShelfLine);
  // `at` throws when the file has no room by this name, so the theme must be a key of "rooms".
  Show(line, {0, 0}, data.at("rooms").at(theme).at("wall"));
  Show(line, {0, 0}, data.at("rooms").at(theme).at("table"));
  if (isDressedForWedding) {
    Show(line, {0, 0}, data.at("weddingDressing").at("garland"));
    // The canopy hangs from the top edge and the garland from the shelf line, so they move apart
    // on a taller screen.
    Show(AddLine(canvas, 1), {0, 0}, data.at("weddingDressing").at("canopy"));
  }

  // A second line at the same height, added after the dressing, so the cats and food follow the
  // wall, table and canopy among the canvas's children.
  Node& front = AddLine(canvas, kShelfLine);
  SeatCat(front, "slender", "Black_Cat", {-kSideMiddle, -kShelfHeight});
  SeatCat(front, "slender", "White_Cat", {kSideMiddle, -kShelfHeight});
  ScatterFood(front);
  AddScore(canvas);
}

void BuildShop(Node& root) {
  Node& line = AddLine(AddCanvas(root, "Canvas"), kMouthsInShop);
  Show(line, {0, 0}, ReadData("Rooms").at("shopBackdrop"));
  // Feet placed at minus the mouth's offset, 180 below the line, put the mouth on the line itself.
  SeatCat(line, "plump", "Brown_Cat", -kMouth);
}

void BuildPreviews(Node& root) {
  constexpr int kColumns = 3;
  constexpr Vec2 kCell{330, 400};
  constexpr float kCoverPitch = 220;

  const Json data = ReadData("Rooms");
  Node& page = AddPage(root, kit::kCream);
  Node& top = AddLine(page, 1);
  int index = 0;
  for (const Json& room : data.at("rooms")) {
    // The row must be worked out before the next line raises the index. The fifth room, index 4,
    // gets row 1 and column 1, which puts it at {0, 620}.
    const int row = index / kColumns;
    const int column = index++ % kColumns;
    Show(top, kCell * Vec2(column - 1, row + 0.55f), room.at("preview"));
  }
  Node& bottom = AddLine(page, 0);
  index = 0;
  // Covers climb from the bottom edge: the first is at -180 and the second at -400.
  for (const Json& cover : data.at("covers")) Show(bottom, {0, 40 - ++index * kCoverPitch}, cover);
}

void AddAtEveryShape(Pages& pages, const std::string& name,
                     const std::function<void(Node&)>& build) {
  for (const Vec2 size : kScreens) {
    // The size in the name keeps the three pages of one room apart.
    pages.push_back({fmt::format("room-{}-{}x{}", name, size.x, size.y), build, size});
  }
}

}  // namespace

void AddRoomPages(Pages& pages) {
  // Kept in a variable because `items()` only refers to the object it walks, which must outlive
  // the loop.
  const Json rooms = ReadData("Rooms").at("rooms");
  for (const auto& room : rooms.items()) {
    const std::string& theme = room.key();
    // The theme is captured by value, since the page is built after the loop has moved on.
    AddAtEveryShape(pages, theme, [theme](Node& root) { BuildRoom(root, theme, false); });
  }
  AddAtEveryShape(pages, "dressing", [](Node& root) { BuildRoom(root, "Default", true); });
  AddAtEveryShape(pages, "shop", BuildShop);
  pages.push_back({"room-previews", BuildPreviews});
}

}  // namespace purrlo::gallery
