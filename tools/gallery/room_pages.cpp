// Every room behind cats and food at three screen shapes, and the art of the shop and the themes.

#include <fmt/format.h>

#include <array>

#include "engine/base/json.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite_view.h"
#include "engine/skeleton/skeleton.h"
#include "engine/system/resources.h"
#include "gallery/pages.h"
#include "gallery/widgets.h"
#include "screens/kit/look.h"

namespace purrlo::gallery {
namespace {

namespace kit = screens::kit;

constexpr std::array<Vec2, 3> kScreens{{{540, 960}, {540, 1200}, {768, 1024}}};

// Shares of the screen's height.
constexpr float kShelfLine = 0.28f;
constexpr float kMouthsInShop = 0.8f;

// Design pixels.
constexpr float kShelfHeight = 54;
constexpr float kMouthHeight = 180;
constexpr float kSideMiddle = 266;

Json ReadRooms() {
  return Json::parse(Resources::Read("Json/Rooms.json"));
}

// A point in the middle of the screen, `share` of the way up.
Node& AddLine(Node& canvas, float share) {
  Node& line = canvas.AddChild("Line");
  line.Rect().Place({0.5f, share}, {0, 0}, {0, 0});
  return line;
}

Node& AddPoint(Node& line, Vec2 place) {
  Node& point = line.AddChild("Point");
  point.Rect().Place(anchor::kCenter, place, {0, 0});
  return point;
}

void Put(Node& line, const std::string& sprite, Vec2 place = {0, 0}) {
  AddPoint(line, place).Add<SpriteView>(sprite);
}

void SeatCat(Node& line, const char* rig, const char* skin, Vec2 feet) {
  Put(line, "props/shelf", feet + Vec2(0, 4));
  auto& cat = AddPoint(line, feet).Add<Skeleton>(rig, skin);
  cat.facing = feet.x > 0 ? -1 : 1;
  cat.Play("idle", {.loops = true});
}

// Caramel food on the left and pink on the right, all over their lanes.
void ScatterFood(Node& line) {
  const std::array<std::pair<const char*, Vec2>, 5> servings{{
      {"food/ice_cream/short", {400, 560}},
      {"food/donut/short", {150, 720}},
      {"food/sushi/heavy", {420, 880}},
      {"food/candy/short", {240, 1040}},
      {"food/fruit/short", {380, 1480}},
  }};
  for (const auto& [food, place] : servings) {
    Put(line, fmt::format("{}_brown", food), place * Vec2(-1, 1));
    Put(line, fmt::format("{}_pink", food), place + Vec2(0, 60));
  }
  Put(line, "props/star_note", {130, 560});
}

void AddScore(Node& canvas) {
  Node& top = AddLine(canvas, 1);
  for (const float x : {-470.f, -390.f, -310.f}) Put(top, "props/heart_full", {x, -110});
  AddLabel(canvas, "248", kit::OverRoom(130))
      .GetNode()
      .Rect()
      .Place(anchor::kTop, {0, -140}, {400, 170});
}

void BuildRoom(Node& root, const std::string& theme, bool isDressedForWedding) {
  const Json data = ReadRooms();
  Node& canvas = AddCanvas(root, "Canvas");
  Node& line = AddLine(canvas, kShelfLine);
  Put(line, data.at("rooms").at(theme).at("wall"));
  Put(line, data.at("rooms").at(theme).at("table"));
  if (isDressedForWedding) {
    Put(line, data.at("weddingDressing").at("garland"));
    Put(AddLine(canvas, 1), data.at("weddingDressing").at("canopy"));
  }

  Node& front = AddLine(canvas, kShelfLine);
  SeatCat(front, "slender", "Black_Cat", {-kSideMiddle, kShelfHeight});
  SeatCat(front, "slender", "White_Cat", {kSideMiddle, kShelfHeight});
  ScatterFood(front);
  AddScore(canvas);
}

void BuildShop(Node& root) {
  Node& line = AddLine(AddCanvas(root, "Canvas"), kMouthsInShop);
  Put(line, ReadRooms().at("shopBackdrop"));
  SeatCat(line, "plump", "Brown_Cat", {0, -kMouthHeight});
}

void BuildPreviews(Node& root) {
  constexpr int kColumns = 3;
  constexpr Vec2 kCell{330, 400};
  constexpr float kCoverPitch = 220;

  const Json data = ReadRooms();
  Node& page = AddPage(root, kit::kCream);
  Node& top = AddLine(page, 1);
  int index = 0;
  for (const Json& room : data.at("rooms")) {
    const int row = index / kColumns;
    const int column = index++ % kColumns;
    Put(top, room.at("preview"), kCell * Vec2(column - 1, -0.55f - row));
  }
  Node& bottom = AddLine(page, 0);
  index = 0;
  for (const Json& cover : data.at("covers")) Put(bottom, cover, {0, ++index * kCoverPitch - 40});
}

void AddAtEveryShape(Pages& pages, const std::string& name,
                     const std::function<void(Node&)>& build) {
  for (const Vec2 size : kScreens) {
    pages.push_back({fmt::format("room-{}-{}x{}", name, size.x, size.y), build, size});
  }
}

}  // namespace

void AddRoomPages(Pages& pages) {
  const Json rooms = ReadRooms().at("rooms");
  for (const auto& room : rooms.items()) {
    const std::string theme = room.key();
    AddAtEveryShape(pages, theme, [theme](Node& root) { BuildRoom(root, theme, false); });
  }
  AddAtEveryShape(pages, "dressing", [](Node& root) { BuildRoom(root, "Default", true); });
  AddAtEveryShape(pages, "shop", BuildShop);
  pages.push_back({"room-previews", BuildPreviews});
}

}  // namespace purrlo::gallery
