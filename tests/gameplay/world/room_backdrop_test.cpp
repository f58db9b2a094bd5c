/*
 * Builds a room backdrop on its own, without the world, and checks by sprite name that it takes
 * the theme in use and that Show swaps the wall.
 */
#include "gameplay/world/room_backdrop.h"

#include <gtest/gtest.h>

#include "engine/scene/hooks.h"
#include "engine/scene/scenes.h"
#include "meta/themes/theme_manager.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using meta::BackgroundTheme;
using meta::ThemeManager;

const std::string& WallOf(const gameplay::RoomBackdrop& room) {
  return room.GetNode().Find("Wall")->Get<SpriteView>()->sprite.Name();
}

TEST(RoomBackdrop, HangsTheRoomOfTheThemeInUseAndCanShowAnother) {
  TestEngine game;
  game.Launch();
  ThemeManager::Initialize();
  // Set before the spawn, since the backdrop must hang the current theme's room as it is built,
  // with no call to Show.
  ThemeManager::SetCurrentTheme(*ThemeManager::GetThemeItemData(BackgroundTheme::Winter));

  gameplay::RoomBackdrop& room =
      Spawn(gameplay::BuildRoomBackdrop, Scenes::Current().AddChild("ShelfLine"));
  EXPECT_EQ(WallOf(room), "rooms/winter/wall");
  EXPECT_EQ(room.GetNode().Find("Table")->Get<SpriteView>()->sprite.Name(), "rooms/winter/table");
  EXPECT_EQ(gameplay::CurrentRoomSheet(), "rooms/winter");

  room.Show(BackgroundTheme::Autumn);
  EXPECT_EQ(WallOf(room), "rooms/autumn/wall");
}

}  // namespace
}  // namespace purrlo::test
