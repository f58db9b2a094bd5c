/*
 * Turns a theme into a wall and a table sprite by looking its name up in the rooms JSON.
 * BuildRoomBackdrop starts both views empty, and RoomBackdrop fills them on creation from the
 * theme in use. CurrentRoomSheet repeats the lookup so that the art can be loaded beforehand.
 */
#include "gameplay/world/room_backdrop.h"

#include <nlohmann/json.hpp>

#include "engine/base/enum_names.h"
#include "engine/scene/node.h"
#include "engine/system/resources.h"
#include "meta/themes/theme_manager.h"

namespace purrlo::gameplay {
namespace {

using meta::BackgroundTheme;

constexpr const char* kRoomsFile = "Json/Rooms.json";
// Behind the shelves, the cats and the food.
constexpr Sorting kWallSorting{0, -200};
constexpr Sorting kTableSorting{0, -199};

struct RoomSprites {
  std::string wall;
  std::string table;
};

RoomSprites SpritesOf(BackgroundTheme theme) {
  RoomSprites sprites;
  // The lambda fills a local by reference, so it has to run before ReadJson returns. A theme
  // without an entry leaves both names empty.
  Resources::ReadJson(kRoomsFile, [&](const nlohmann::json& rooms) {
    const auto& all = rooms.at("rooms");
    const auto room = all.find(std::string(NameOf(theme)));
    if (room == all.end()) return;
    sprites = {room->at("wall").get<std::string>(), room->at("table").get<std::string>()};
  });
  return sprites;
}

BackgroundTheme CurrentTheme() {
  const meta::ThemeItemData* theme = meta::ThemeManager::CurrentTheme();
  return theme != nullptr ? theme->name : BackgroundTheme::Default;
}

}  // namespace

void RoomBackdrop::Show(BackgroundTheme theme) {
  const RoomSprites sprites = SpritesOf(theme);
  wall_.sprite = Sprite(sprites.wall);
  table_.sprite = Sprite(sprites.table);
}

void RoomBackdrop::ShowCurrent() {
  Show(CurrentTheme());
}

RoomBackdrop& BuildRoomBackdrop(Node& line) {
  Node& node = line.AddChild("Room");
  auto& wall = node.AddChild("Wall").Add<SpriteView>(Sprite(), kWallSorting);
  auto& table = node.AddChild("Table").Add<SpriteView>(Sprite(), kTableSorting);
  return node.Add<RoomBackdrop>(wall, table);
}

std::string CurrentRoomSheet() {
  const std::string wall = SpritesOf(CurrentTheme()).wall;
  // Cuts the file name off: "a/b/wall" gives "a/b". Only the wall is looked at, so the table has
  // to lie in the same folder.
  return wall.substr(0, wall.rfind('/'));
}

}  // namespace purrlo::gameplay
