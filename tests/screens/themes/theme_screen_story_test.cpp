// A developer in admin mode opens the theme screen from its control on the home screen and looks
// at rooms behind the cats: one that is not owned is only tried on and goes when the screen
// closes, an owned one becomes the room in use for good, and one that cannot be had changes
// nothing. The back key closes the screen after the menu's interstitial.

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "driver/play_setup.h"
#include "engine/base/enum_names.h"
#include "engine/draw/sprite_view.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "meta/themes/theme_manager.h"
#include "screens/themes/theme_screen.h"
#include "services/analytics/track_counter.h"
#include "services/remote_server.h"
#include "support/story.h"

namespace purrlo::test {
namespace {

using core::GameState;
using meta::BackgroundTheme;
using meta::ThemeManager;
using screens::ThemeScreen;
using testing::ElementsAre;
using testing::IsEmpty;

using Preview = std::pair<bool, BackgroundTheme>;

class ThemeScreenStory : public testing::Test {
 protected:
  // Real seconds for the screen to come in or go, and for a tapped room to show.
  static constexpr double kSettleSeconds = 1;

  explicit ThemeScreenStory(EngineSetup setup = {}) : game(std::move(setup)) {
    driver::PassTheIntroductions();
    services::TrackCounter::SetCounter(services::SongEvent::song_result, 3);
    Preferences::SetInt(std::string(NameOf(core::SettingName::AdminMode)), 1);
    Preferences::Save();
    ThemeScreen::OnThemSelected.Listen(listening, [this](bool isStored, BackgroundTheme theme) {
      previews.emplace_back(isStored, theme);
    });
    ThemeScreen::OnThemeOpen.Listen(listening, [this] { ++openings; });
    ThemeScreen::OnThemeClose.Listen(listening, [this] { ++closings; });
    EXPECT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  }

  void OpenThemes() {
    ASSERT_TRUE(game.TapWhenShown("AdminThemes")) << NameOf(game.State());
    ASSERT_EQ(game.State(), GameState::Theme);
    game.Wait(kSettleSeconds);
  }

  void Tap(std::string_view name) {
    ASSERT_TRUE(game.TapWhenShown(name, 2)) << name;
    game.Wait(kSettleSeconds);
  }

  static bool IsActive(std::string_view name) {
    const Node* node = Scenes::Current().Find(name);
    return node != nullptr && node->IsActive();
  }

  // The one cover that heads the screen; empty when not exactly one shows.
  static std::string Cover() {
    std::vector<std::string> shown;
    for (const char* cover : {"DefaultCover", "SpringCover", "WinterCover"}) {
      if (IsActive(cover)) shown.emplace_back(cover);
    }
    return shown.size() == 1 ? shown.front() : "";
  }

  static std::string Stored() {
    const meta::ThemeItemData* theme = ThemeManager::CurrentTheme();
    return theme != nullptr ? theme->id : "";
  }

  // Some sprite of that room's shows behind the cats.
  static bool RoomShows(std::string_view room) {
    const std::string prefix = "rooms/" + std::string(room) + "/";
    for (const SpriteView* view : Scenes::Current().GetAllActiveBelow<SpriteView>()) {
      if (view->sprite.Name().starts_with(prefix)) return true;
    }
    return false;
  }

  Scope listening;
  std::vector<Preview> previews;
  int openings = 0;
  int closings = 0;
  Story game;
};

TEST_F(ThemeScreenStory, ARoomNotOwnedIsOnlyTriedOnAndTheStoredOneComesBackOnClosing) {
  OpenThemes();
  // The control's click and the state that it asks for open the screen once between them.
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(Cover(), "DefaultCover");
  EXPECT_TRUE(RoomShows("default"));

  Tap("TryOn:Winter");
  EXPECT_THAT(previews, ElementsAre(Preview{false, BackgroundTheme::Winter}));
  EXPECT_EQ(Cover(), "WinterCover");
  EXPECT_TRUE(RoomShows("winter"));
  EXPECT_FALSE(RoomShows("default"));
  EXPECT_EQ(Stored(), "Default");

  Tap("Back");
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(RoomShows("default"));
  EXPECT_FALSE(RoomShows("winter"));
  EXPECT_FALSE(IsActive("ThemeScreen"));
}

TEST_F(ThemeScreenStory, AnOwnedRoomTappedBecomesTheStoredOneAndStaysAfterARestart) {
  // A room that the tower gave.
  ThemeManager::UnlockTheme(BackgroundTheme::Spring);
  OpenThemes();
  Tap("Choose:Spring");
  EXPECT_EQ(Stored(), "Spring");
  EXPECT_EQ(core::SettingManager::GetInt(core::SettingName::Theme),
            static_cast<int>(BackgroundTheme::Spring));
  EXPECT_EQ(Cover(), "SpringCover");
  Tap("Back");
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_TRUE(RoomShows("spring"));

  game.Restart();
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_EQ(Stored(), "Spring");
  EXPECT_TRUE(RoomShows("spring"));
  OpenThemes();
  EXPECT_EQ(Cover(), "SpringCover");
}

TEST_F(ThemeScreenStory, ARoomThatCannotBeHadChangesNothingEvenWhenOwned) {
  meta::ThemeItemData* autumn = ThemeManager::GetThemeItemData(BackgroundTheme::Autumn);
  ASSERT_NE(autumn, nullptr);
  autumn->unlockType = core::ItemUnlockType::NotAvailable;
  ThemeManager::UnlockTheme(BackgroundTheme::Autumn);
  OpenThemes();
  Tap("TryOn:Autumn");
  EXPECT_THAT(previews, IsEmpty());
  EXPECT_EQ(Cover(), "DefaultCover");
  EXPECT_EQ(Stored(), "Default");
  EXPECT_TRUE(RoomShows("default"));
  EXPECT_FALSE(RoomShows("autumn"));
}

TEST_F(ThemeScreenStory, TheAdminControlsShowOnlyInAdminModeAndNeverDuringASong) {
  EXPECT_TRUE(game.IsTappable("AdminThemes"));
  EXPECT_TRUE(game.IsTappable("AdminSkins"));
  // The menu's own theme button stays away.
  EXPECT_FALSE(game.IsShown("Theme"));

  game.PlayWell();
  ASSERT_TRUE(game.WaitFor(GameState::Playing, 10));
  game.Wait(kSettleSeconds);
  EXPECT_FALSE(game.IsShown("AdminThemes"));
  EXPECT_FALSE(game.IsShown("AdminSkins"));
  game.LetGo();

  core::SettingManager::SetBool(core::SettingName::AdminMode, false);
  game.Restart();
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  game.Wait(kSettleSeconds);
  EXPECT_FALSE(game.IsShown("AdminThemes"));
  EXPECT_FALSE(game.IsShown("AdminSkins"));
}

// Menu interstitials served with no wait between them.
struct InterstitialsServed {
  InterstitialsServed() {
    server.Publish({{"fs_capping_from_last_rw", 0},
                    {"fs_capping_from_last_fs", 0},
                    {"fs_capping_from_song_start", 0},
                    {"menu_fs_capping_from_screen_open", 0}});
  }
  RemoteServer server;
};

class ThemeScreenInterstitialStory : public InterstitialsServed, public ThemeScreenStory {
 protected:
  ThemeScreenInterstitialStory() : ThemeScreenStory(server.Setup()) {}
};

TEST_F(ThemeScreenInterstitialStory, TheBackKeyClosesItOnceTheInterstitialIsOverAndGoesHome) {
  OpenThemes();
  Tap("TryOn:Winter");
  std::vector<GameState> states;
  const Scope watching;
  core::StatesManager::OnGameStateChanged.Listen(
      watching, [&states](GameState state) { states.push_back(state); });

  game.Press(Key::Escape);
  ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("CloseButton"); }, 3));
  EXPECT_EQ(game.State(), GameState::Theme);
  EXPECT_EQ(closings, 0);
  EXPECT_TRUE(RoomShows("winter"));

  game.Tap("CloseButton");
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_THAT(states, ElementsAre(GameState::Home, GameState::ActionPhase));
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(RoomShows("default"));
  EXPECT_FALSE(IsActive("ThemeScreen"));
}

}  // namespace
}  // namespace purrlo::test
