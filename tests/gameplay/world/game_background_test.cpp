/*
 * Checks which room the scene of play shows, and which room sheets stay loaded for it. Backdrop
 * stores a theme before the world is made; its tests then raise the events of the theme and shop
 * screens and compare the rooms shown with the sheets loaded. Checks that directly follow an event
 * run with no frame in between, so the handlers must have acted by the time Raise returns.
 * WeddingDressing covers the decorations, which go by a setting of their own and appear after a
 * delay.
 */
#include "gameplay/world/game_background.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings/setting_manager.h"
#include "engine/draw/atlas.h"
#include "engine/draw/camera.h"
#include "gameplay/world/world_fixture.h"
#include "meta/shop/shop_screen_events.h"
#include "meta/themes/theme_screen_events.h"

namespace purrlo::test {
namespace {

using core::SettingManager;
using core::SettingName;
using meta::BackgroundTheme;
using meta::ShopScreenEvents;
using meta::ThemeScreenEvents;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kRoomSheets[] = {
    "rooms/default", "rooms/wedding",   "rooms/autumn",  "rooms/spring",
    "rooms/winter",  "rooms/wednesday", "rooms/bedroom", "rooms/livingroom",
};

// The scene of play for a player whose stored theme is `theme`.
class Backdrop : public GameplayScene {
 protected:
  // The theme is a plain int so that a number outside BackgroundTheme can be stored too. The
  // lambda runs before the world is made, so the world starts with that theme.
  explicit Backdrop(int theme)
      : GameplayScene([theme] { SettingManager::SetInt(SettingName::Theme, theme); }) {
    game.Step();
  }

  // The rooms whose wall and table show.
  std::vector<std::string> ShownRooms() {
    std::vector<std::string> shown;
    for (const gameplay::BackgroundObjects* group :
         world->background.GetNode().GetAllBelow<gameplay::BackgroundObjects>()) {
      for (const gameplay::BackdropPiece& piece : group->objects) {
        if (piece.Object()->IsActive()) shown.push_back(group->GetNode().Name());
      }
    }
    // unique drops only neighbours, which is enough because a group's pieces are pushed in a row:
    // an active wall and table give Spring, Spring and end as one Spring. A single active piece is
    // enough to list its room.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    return shown;
  }
  // Follows the order of kRoomSheets, not the order of loading, so autumn comes before spring even
  // when spring was read first. Sheets outside that list, such as rooms/shop, never appear here.
  static std::vector<std::string> LoadedRooms() {
    std::vector<std::string> loaded;
    for (const char* sheet : kRoomSheets) {
      if (Atlas::IsLoaded(sheet)) loaded.emplace_back(sheet);
    }
    return loaded;
  }
  static bool IsBoutiqueShown() {
    return Scenes::Current().Find("ShopBackdrop")->Find("Boutique")->IsActive();
  }
};

class SpringRoom : public Backdrop {
 protected:
  SpringRoom() : Backdrop(static_cast<int>(BackgroundTheme::Spring)) {}
};

TEST_F(SpringRoom, ShowsTheStoredThemeAndReadsNoOtherRoom) {
  EXPECT_THAT(ShownRooms(), ElementsAre("Spring"));
  EXPECT_EQ(world->background.CurrentTheme(), BackgroundTheme::Spring);
  EXPECT_THAT(LoadedRooms(), ElementsAre("rooms/spring"));
  EXPECT_EQ(gameplay::CurrentRoomSheet(), "rooms/spring");
  EXPECT_THAT(gameplay::GameplayWorldSheets(), testing::Contains("rooms/spring"));
}

TEST_F(SpringRoom, APreviewShowsUntilTheThemeScreenClosesAndThenLetsGoOfItsRoom) {
  ThemeScreenEvents::OnThemeOpen.Raise();
  ThemeScreenEvents::OnThemSelected.Raise(false, BackgroundTheme::Winter);
  EXPECT_THAT(ShownRooms(), ElementsAre("Winter"));
  ThemeScreenEvents::OnThemSelected.Raise(false, BackgroundTheme::Autumn);
  EXPECT_THAT(ShownRooms(), ElementsAre("Autumn"));
  EXPECT_THAT(LoadedRooms(), ElementsAre("rooms/autumn", "rooms/spring"))
      << "the stored room stays ready, the one looked at before does not";
  // The flag wins over the theme passed with it: Autumn is named, yet Spring must show.
  ThemeScreenEvents::OnThemSelected.Raise(true, BackgroundTheme::Autumn);
  EXPECT_THAT(ShownRooms(), ElementsAre("Spring")) << "the flag asks for the stored theme";

  ThemeScreenEvents::OnThemSelected.Raise(false, BackgroundTheme::Winter);
  ThemeScreenEvents::OnThemeClose.Raise();
  EXPECT_THAT(ShownRooms(), ElementsAre("Spring"));
  EXPECT_THAT(LoadedRooms(), ElementsAre("rooms/spring"));
}

TEST_F(SpringRoom, TheShopHidesTheRoomBehindItsOwnBackdropUntilItCloses) {
  EXPECT_FALSE(IsBoutiqueShown());
  EXPECT_FALSE(Atlas::IsLoaded("rooms/shop"));

  ShopScreenEvents::OnShopOpen.Raise();
  EXPECT_THAT(ShownRooms(), IsEmpty());
  EXPECT_TRUE(IsBoutiqueShown());
  game.Step();

  ShopScreenEvents::OnShopClose.Raise();
  EXPECT_FALSE(IsBoutiqueShown());
  EXPECT_THAT(ShownRooms(), ElementsAre("Spring"));
  // Hiding is checked at once but the sheet only after a frame, so unloading may take until then.
  game.Step();
  EXPECT_FALSE(Atlas::IsLoaded("rooms/shop"));
}

// A theme stored by a later version, say.
class UnknownRoom : public Backdrop {
 protected:
  UnknownRoom() : Backdrop(42) {}
};

TEST_F(UnknownRoom, ShowsNoRoomAndReadsNone) {
  EXPECT_THAT(ShownRooms(), IsEmpty());
  EXPECT_THAT(LoadedRooms(), IsEmpty());
  EXPECT_EQ(gameplay::CurrentRoomSheet(), "");
  ThemeScreenEvents::OnThemSelected.Raise(false, BackgroundTheme::Bedroom);
  EXPECT_THAT(ShownRooms(), ElementsAre("Bedroom"));
  ThemeScreenEvents::OnThemeClose.Raise();
  EXPECT_THAT(ShownRooms(), IsEmpty());
}

class WeddingDressing : public GameplayScene, public testing::WithParamInterface<bool> {
 protected:
  WeddingDressing()
      : GameplayScene([] { SettingManager::SetBool(SettingName::WeddingTheme, GetParam()); }) {}

  // Dereferences what Find returns, so the pieces must exist as inactive nodes even with the
  // setting off.
  static Node& Piece(const char* name) { return *Scenes::Current().Find(name); }
};

TEST_P(WeddingDressing, GoesUpALittleAfterTheSceneStartsOnlyWhenTheSettingIsOn) {
  const bool isOn = GetParam();
  // The two waits bracket the delay: nothing shows at 0.05 seconds, and by about 0.15 the pieces
  // are up if the setting is on.
  game.Wait(0.05);
  EXPECT_FALSE(Piece("Canopy").IsActive());
  EXPECT_FALSE(Piece("Garland").IsActive());
  game.Wait(0.1);
  EXPECT_EQ(Piece("Canopy").IsActive(), isOn);
  EXPECT_EQ(Piece("Garland").IsActive(), isOn);
  EXPECT_EQ(Atlas::IsLoaded("rooms/wedding_dressing"), isOn);
  if (!isOn) return;
  // In this space y grows upwards, so the top edge lies at the screen's full height.
  const float top = (Camera::WorldToScreen() * Piece("Canopy").WorldPosition()).y;
  EXPECT_NEAR(top, Device::Current().screenSize.y, 0.01f) << "hung from the top of the screen";
  const Node& line = *Scenes::Current().Find("ShelfContact");
  EXPECT_NEAR(Piece("Garland").WorldPosition().y, line.WorldPosition().y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Setting, WeddingDressing, testing::Bool());

}  // namespace
}  // namespace purrlo::test
