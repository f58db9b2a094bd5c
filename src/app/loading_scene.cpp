#include "app/loading_scene.h"

#include "app/managers.h"
#include "app/splash_scene.h"
#include "core/popups/back_press_handler.h"
#include "core/popups/popup_manager.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "gameplay/scene/health.h"
#include "gameplay/scene/impact_audio.h"
#include "notes/note_engine.h"
#include "screens/loading/loading_layout.h"

namespace purrlo::app {
namespace {

// Where the notes reach the cats' mouths, in world units.
constexpr float kSyncBarY = -1.0f;

// The back key asks whether to leave the game, and leaves it when the player says so.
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

void BuildMainScene(Node& root) {
  screens::BuildWaitingRoom(root);
  Node& world = root.AddChild("World");
  notes::BuildNoteEngine(world, kSyncBarY);
  gameplay::BuildImpactAudio(world);
  gameplay::BuildHealth(root);
  root.Add<AskToQuit>();
}

}  // namespace purrlo::app
