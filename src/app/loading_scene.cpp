#include "app/loading_scene.h"

#include "app/managers.h"
#include "app/splash_scene.h"
#include "catalogue/song_manager.h"
#include "core/popups/back_press_handler.h"
#include "core/popups/popup_manager.h"
#include "engine/base/per_run.h"
#include "engine/draw/atlas.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "gameplay/world/gameplay_world.h"
#include "screens/loading/loading_layout.h"
#include "screens/popups/update_file_text_layout.h"

namespace purrlo::app {
namespace {

using catalogue::SongManager;

// The back key asks whether to leave the game, and leaves it when the player says so. The home
// screen will take this over.
class AskToQuit : public Component, public core::IBackPressListener {
 private:
  void OnActivate() override { core::BackPressHandler::AddListener(*this, WhileActive()); }
  void OnDeactivate() override { core::BackPressHandler::RemoveListener(*this); }

  bool OnBackPress() override {
    core::PopupManager::ShowConfirmWithTranslation("confirm_title", "confirm_question",
                                                   [] { Application::Quit(); });
    return false;
  }
};

// Readies the current song for play as the scene starts, or else the catalogue's first song. The
// home screen will take this over.
class LoadCurrentSong : public Component {
 private:
  void OnStart() override {
    if (!SongManager::IsInitialized()) return;
    SongManager::LoadSongForPlaying(
        SongManager::GetCurrentSong(),
        [](bool isLoaded) {
          if (isLoaded) return;
          SongManager::SetCurrentSong(SongManager::GetFirstSong());
          SongManager::LoadSongForPlaying(SongManager::GetCurrentSong(), {}, false, true);
        },
        false, true);
  }
};

// The atlases read ahead while the loading screen still shows, held until the scene holds them.
struct HeldSheets {
  std::vector<std::shared_ptr<const Atlas>> atlases;
};
PerRun<HeldSheets> heldSheets;

}  // namespace

void BuildLoadingScene(Node& root) {
  BuildFirstManagers(Scenes::Root());
  Image& bar = screens::BuildLoadingScreen(root);
  root.Add<SplashScene>(SplashScene::Setup{
      .progressBar = bar,
      .preloadSkeletons = {"plump", "slender", "relaxing"},
      .managerTemplates = ManagerTemplates(),
  });
}

// The room in use is known only once the start-up has read the themes.
std::vector<std::function<void()>> MainScenePreparations() {
  return {[] {
    for (const std::string& sheet : gameplay::GameplayWorldSheets()) {
      std::shared_ptr<const Atlas> atlas = Atlas::Load(sheet);
      atlas->Preload();
      heldSheets->atlases.push_back(std::move(atlas));
    }
  }};
}

void BuildMainScene(Node& root) {
  gameplay::BuildGameplayWorld(root);
  heldSheets->atlases.clear();
  screens::BuildUpdateFileText(AddCanvas(root, "Notices"));
  root.Add<LoadCurrentSong>();
  root.Add<AskToQuit>();
}

}  // namespace purrlo::app
