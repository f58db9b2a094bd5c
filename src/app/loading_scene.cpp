#include "app/loading_scene.h"

#include "app/managers.h"
#include "app/splash_scene.h"
#include "core/popups/popup_manager.h"
#include "devtools/animation_testing_layout.h"
#include "devtools/developer_tools.h"
#include "devtools/readouts_layout.h"
#include "engine/base/per_run.h"
#include "engine/draw/atlas.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "gameplay/world/gameplay_world.h"
#include "screens/home/home_layout.h"
#include "screens/loading/loading_layout.h"
#include "screens/popups/update_file_text_layout.h"
#include "screens/settings/settings_layout.h"
#include "screens/shop/shop_layout.h"
#include "screens/shop/skin_select_layout.h"
#include "screens/songs/file_browser_layout.h"
#include "screens/songs/new_songs_popup_layout.h"
#include "screens/songs/song_screen_layout.h"
#include "screens/survey/survey_layout.h"
#include "screens/themes/theme_layout.h"
#include "screens/tower/building_layout.h"
#include "services/survey/survey_manager.h"

namespace purrlo::app {
namespace {

// The atlases read ahead while the loading screen still shows, held until the scene holds them.
struct HeldSheets {
  std::vector<std::shared_ptr<const Atlas>> atlases;
};
PerRun<HeldSheets> heldSheets;

// The questionnaire of the first start, over the loading screen. It goes with the scene.
services::SurveyManager& BuildSurvey(Node& root) {
  Node& canvas = AddCanvas(root, "Survey");
  canvas.SetTag("Survey");
  screens::SurveyPageUI& page = screens::BuildSurveyPage(canvas);
  return canvas.Add<services::SurveyManager>(page);
}

}  // namespace

void BuildLoadingScene(Node& root) {
  BuildFirstManagers(Scenes::Root());
  const screens::LoadingScreenParts screen = screens::BuildLoadingScreen(root);
  root.Add<SplashScene>(SplashScene::Setup{
      .progressBar = screen.progressBar,
      .preloadSkeletons = {"plump", "slender", "relaxing"},
      .managerTemplates = ManagerTemplates(),
      .surveyManager = BuildSurvey(root),
      .inactiveObjectsOnSurvey = screen.foreground,
  });
}

namespace {

void HoldSheets(const std::vector<std::string>& sheets) {
  for (const std::string& sheet : sheets) {
    std::shared_ptr<const Atlas> atlas = Atlas::Load(sheet);
    atlas->Preload();
    heldSheets->atlases.push_back(std::move(atlas));
  }
}

}  // namespace

// The room in use is known only once the start-up has read the themes.
std::vector<std::function<void()>> MainScenePreparations() {
  return {[] { HoldSheets(gameplay::GameplayWorldSheets()); }};
}

// A visit begins at the foot of the tower: the ground and the first floor are read ahead, and the
// floors above as they come into sight.
std::vector<std::function<void()>> BuildingScenePreparations() {
  return {[] { HoldSheets({"tower/kit", "tower/ground", "tower/f01", "tower/f01/decorations"}); }};
}

// The first cat of the list, the basket and the food that falls and flies there.
std::vector<std::function<void()>> AnimationTestingScenePreparations() {
  return {[] {
    HoldSheets({"cats/toffee", "cats/common", "props", "food/ice_cream", "food/donut", "food/fruit",
                "food/sushi"});
  }};
}

namespace {

using Callback = screens::CanvasMenuGameplay::Callback;
using MenuScreens = screens::CanvasMenuGameplay::MenuScreens;

// The new songs' window is made for each showing, among the shared pop-ups, and goes when it
// closes.
void ShowNewSongsPopup(Callback onClosed) {
  core::PopupManager* manager = core::PopupManager::Instance();
  if (manager == nullptr) {
    if (onClosed) onClosed();
    return;
  }
  screens::NewSongsPopup& popup = Spawn(screens::BuildNewSongsPopup, manager->GetNode());
  Ref<Node> node = popup.GetNode();
  popup.Show({}, [onClosed = std::move(onClosed), node] {
    if (onClosed) onClosed();
    if (node) node->Destroy();
  });
}

// A screen is made shown, so that it is made whole with the scene, and is hidden as the scene
// starts, after every screen added before it.
void HideAsTheSceneStarts(MenuScreens& screens, Node& node) {
  screens.hideMenuScreens = [before = std::move(screens.hideMenuScreens), node = Ref<Node>(node)] {
    if (before) before();
    if (node) node->SetActive(false);
  };
}

// The screens that the home menu opens, each on its own canvas over the home canvas.
MenuScreens BuildMenuScreens(Node& root, const gameplay::GameplayWorld& world) {
  MenuScreens screens;

  const Ref<screens::SongScreen> songScreen = screens::BuildSongScreen(root);
  screens.songs = [songScreen](Callback onClosed) {
    if (songScreen) songScreen->ShowAdsSongScreen(std::move(onClosed));
  };
  screens.newSongs = ShowNewSongsPopup;

  const Ref<screens::FileBrowser> fileBrowser = screens::BuildFileBrowser(root);
  screens.fileBrowser = [fileBrowser] {
    if (fileBrowser) fileBrowser->Show();
  };

  devtools::DeveloperTools tools = devtools::BuildDeveloperTools(root);
  screens::SettingsScreen& settingsScreen = screens::BuildSettingsScreen(root, tools.buttons);
  tools.tuning.settingScreen = settingsScreen;
  const Ref<screens::SettingsScreen> settings = settingsScreen;
  screens.settings = [settings](Callback onClosed) {
    if (settings) settings->ShowAdsSettingScreen(std::move(onClosed));
  };
  HideAsTheSceneStarts(screens, settingsScreen.GetNode());

  const screens::ShopCats cats{.left = world.left.body.skin, .right = world.right.body.skin};
  screens::ShopScreen& shopScreen = screens::BuildShopScreen(root, cats);
  const Ref<screens::ShopScreen> shop = shopScreen;
  screens.shop = [shop](Callback onClosed) {
    if (shop) shop->ShowAdsShopScreen(std::move(onClosed));
  };
  HideAsTheSceneStarts(screens, shopScreen.GetNode());

  screens::ThemeScreen& themeScreen = screens::BuildThemeScreen(root);
  const Ref<screens::ThemeScreen> theme = themeScreen;
  screens.theme = [theme] {
    if (theme) theme->Show();
  };
  HideAsTheSceneStarts(screens, themeScreen.GetNode());

  screens::SkinSelectScreen& skinScreen = screens::BuildSkinSelectScreen(root, cats);
  const Ref<screens::SkinSelectScreen> skins = skinScreen;
  screens.skins = [skins] {
    if (skins) skins->Show();
  };
  HideAsTheSceneStarts(screens, skinScreen.GetNode());

  return screens;
}

}  // namespace

void BuildMainScene(Node& root) {
  const gameplay::GameplayWorld world = gameplay::BuildGameplayWorld(root);
  heldSheets->atlases.clear();
  devtools::BuildSyncTest(root);
  screens::BuildHomeCanvas(
      root, BuildMenuScreens(root, world),
      {.stats = devtools::BuildFrameRateMonitor, .songTime = devtools::BuildSongTimeMonitor});
  screens::BuildUpdateFileText(AddCanvas(root, "Notices"));
}

// The floors are made as the scene starts, so its sheets are held until the next scene is built.
void BuildBuildingScene(Node& root) {
  screens::BuildBuildingScreen(root);
}

void BuildAnimationTestingScene(Node& root) {
  devtools::BuildAnimationTestingScene(root);
}

}  // namespace purrlo::app
