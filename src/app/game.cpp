/*
 * Joins the separate parts of the game and opens its first scene. The lower parts offer places for
 * a function or an object, and these are filled here with implementations that know the other
 * parts, so that the lower ones need not include them. Events are passed on in the same way, by
 * listeners bound to the run and not to a scene. The launch makes these connections first, then
 * registers the scenes, and loads one of them last.
 */
#include "app/game.h"

#include "app/game_state_effects.h"
#include "app/loading_scene.h"
#include "app/meta_links.h"
#include "app/note_links.h"
#include "app/reported_facts.h"
#include "app/splash_scene.h"
#include "catalogue/downloads/download_fetcher.h"
#include "catalogue/linked_catalogue.h"
#include "catalogue/scores_manager.h"
#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/lifecycle/application_manager.h"
#include "core/lifecycle/log_recorder.h"
#include "core/network_time.h"
#include "core/popups/popup_manager.h"
#include "core/states/states_manager.h"
#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "gameplay/lives/booster_extra_hearts.h"
#include "screens/home/canvas_menu_gameplay.h"
#include "screens/promotions/house_promotions.h"
#include "services/ads/ads_manager.h"
#include "services/ads/banner_ui_overlay.h"
#include "services/analytics/track_counter.h"
#include "services/localization/localization_manager.h"
#include "services/remote/remote_config.h"

namespace purrlo::app {
namespace {

// What the floors tell each other through the core, for the whole run.
void ConnectFloors() {
  core::StatesManager::UseEffects(std::make_unique<GameStateEffects>());
  core::PopupManager::UseIncomingAdsSeconds(services::RemoteConfig::IncomingAdsSeconds);
  services::AdsManager::UseBannerFacts({
      .networkNow = core::NetworkTime::Now,
      .firstOpen =
          [] {
            // Without a known first open the answer is the latest time there is, so such a player
            // counts as new and not as one of long standing.
            return core::ApplicationManager::GetFirstOpenDateTime().value_or(
                services::AdsManager::SystemTime::max());
          },
  });
  screens::UseHousePromotions();
  services::BannerUIOverlay::UseCanvasScaleFactor([] {
    // Looked up at each call, since no home canvas exists yet when this is connected and there may
    // be none later. The scale of the device then stands in: a design scale of 0.5 gives a factor
    // of 2.
    const screens::CanvasMenuGameplay* home = screens::CanvasMenuGameplay::Instance();
    return home != nullptr ? home->GetCanvasScaleFactor() : 1 / Device::Current().DesignScale();
  });
  // From here on each object is handed over as a unique_ptr, and nothing in this function keeps
  // hold of it.
  services::GameFacts::Use(std::make_unique<ReportedFacts>());
  core::NotificationCounter::Use(std::make_unique<BadgeCounts>());
  services::LinkedSongs::Use(std::make_unique<catalogue::LinkedCatalogue>());
  catalogue::SongFetcher::Use(std::make_unique<catalogue::DownloadFetcher>());
  meta::TowerLinks::Use(std::make_unique<GameTowerLinks>());
  meta::DailyRewardEconomy::Use(std::make_unique<GameDailyRewardEconomy>());
  core::ProgressionItem::UseStore(std::make_unique<ShopProgression>());
  // Passes the change of stars on to the tower's own event, so that its listeners need not know
  // the catalogue.
  catalogue::ScoresManager::OnTotalStarUpdated.Listen(
      ThisRun(), [](int from, int to) { meta::TowerLinks::OnTotalStarUpdated.Raise(from, to); });
  core::GameSystem::OnDataCleared.Listen(ThisRun(), services::TrackCounter::OnDataCleared);
  // A player past the tutorial may be due a banner from the next menu on.
  catalogue::SongManager::OnTutorialFinished.Listen(
      ThisRun(), services::AdsManager::UpdateBannerAdsAvailability);
  // The start-up waits for the first font; the fonts of later scenes concern it no more.
  services::LocalizationManager::OnLoadFontFinish.Listen(ThisRun(), [](bool success) {
    if (SplashScene::Instance() != nullptr) SplashScene::LoadFontFinish(success);
  });
  // Whatever scene is open then, so that the next run starts without the extra hearts.
  Application::OnQuit.Listen(ThisRun(), gameplay::BoosterExtraHearts::OnApplicationQuit);
  ConnectNotes();
}

}  // namespace

void LaunchGame() {
  core::LogRecorder::Start();
  // Comes before any scene is loaded, so that the first one already finds every connection in
  // place.
  ConnectFloors();
  Scenes::Register({.name = "Loading", .build = BuildLoadingScene});
  using core::FileNameOf;
  using core::SceneName;
  // The name comes from the core's list, so code that opens a scene by that list and this
  // registration cannot drift apart.
  Scenes::Register({.name = std::string(FileNameOf(SceneName::Main)),
                    .build = BuildMainScene,
                    .preparations = MainScenePreparations()});
  Scenes::Register({.name = std::string(FileNameOf(SceneName::Building)),
                    .build = BuildBuildingScene,
                    .preparations = BuildingScenePreparations()});
  Scenes::Register({.name = std::string(FileNameOf(SceneName::AnimationTesting)),
                    .build = BuildAnimationTestingScene,
                    .preparations = AnimationTestingScenePreparations()});
  // Only this scene is opened here. The others are merely registered, with their preparations, and
  // wait until something loads them by name.
  Scenes::Load("Loading");
}

}  // namespace purrlo::app
