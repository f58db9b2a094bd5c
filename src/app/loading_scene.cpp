#include "app/loading_scene.h"

#include "app/managers.h"
#include "app/splash_scene.h"
#include "engine/base/per_run.h"
#include "engine/draw/atlas.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "gameplay/world/gameplay_world.h"
#include "screens/home/home_layout.h"
#include "screens/loading/loading_layout.h"
#include "screens/popups/update_file_text_layout.h"

namespace purrlo::app {
namespace {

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
  screens::BuildHomeCanvas(root);
  screens::BuildUpdateFileText(AddCanvas(root, "Notices"));
}

}  // namespace purrlo::app
