/*
 * Runs start-up as several jobs side by side, most of which report their end through a flag on the
 * splash. OnStart initialises the services, then starts the routines for loading, rigs and
 * managers, and asks for analytics and the font through callbacks. Loading waits on the flags,
 * loads the main scene held back and may start a survey. StartGame lets that scene take over; it
 * is called by Loading or by OnSurveyFinished, whichever comes last.
 */
#include "app/splash_scene.h"

#include <fmt/core.h>

#include <algorithm>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/popups/loading_popup.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/outside/analytics.h"
#include "engine/scene/node.h"
#include "engine/skeleton/rig.h"
#include "engine/system/application.h"
#include "engine/system/time.h"
#include "meta/themes/theme_manager.h"
#include "meta/wallet/currency_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/localization/localization_manager.h"
#include "services/remote/remote_config.h"

namespace purrlo::app {
namespace {

using core::GameSystem;

constexpr int kTargetFrameRate = 60;
constexpr const char* kMainScene = "Main";

struct State {
  Ref<SplashScene> instance;
};
PerRun<State> state;

}  // namespace

SplashScene* SplashScene::Instance() {
  return state->instance.Get();
}

// The callback carries no splash, so it looks one up and does nothing when none is registered. The
// flag is set after a failure too, because Loading waits for it without a time limit.
void SplashScene::LoadFontFinish(bool success) {
  (void)success;  // A language without its font still starts, in the default one.
  if (SplashScene* splash = Instance()) splash->fontLoaded_ = true;
  Log::Error("Localization Manager font loaded = true");
}

void SplashScene::SetProgress(float progress) {
  setup_.progressBar.fill = std::clamp(progress, 0.f, 1.f);
}

void SplashScene::OnCreate() {
  GameSystem::LogCheckpoint("SplashScene.Create");
  // A second splash destroys itself and leaves the first one registered.
  if (Instance() != nullptr) {
    GetNode().Destroy();
    return;
  }
  state->instance = *this;
}

void SplashScene::OnDestroy() {
  // A duplicate turned away by OnCreate must not clear the entry of the first splash when it goes.
  if (state->instance.Get() == this) state->instance = {};
}

void SplashScene::OnStart() {
  GameSystem::LogCheckpoint("SplashScene.FirstFrame");
  services::RemoteConfig::AddDefaults();
  meta::CurrencyManager::Initialize();
  meta::ThemeManager::Initialize();
  catalogue::SongManager::Initialize();
  core::LoadingManager::Initialize();

  SetProgress(0);
  elapsedTime_ = 0;
  Application::SetTargetFrameRate(kTargetFrameRate);

  StartRoutine(Loading(*this));
  LoadAnalyticsService();
  StartRoutine(PreloadSkeletons(*this));
  StartRoutine(CreateManagers(*this));
  services::LocalizationManager::Instance()->LoadFontOnStart(LoadFontFinish, {});
}

void SplashScene::LoadAnalyticsService() {
  GameSystem::LogCheckpoint("Analytics.CheckDependencies");
  Analytics::Provider().CheckDependencies(*this, [this](const std::string& fault) {
    GameSystem::LogCheckpoint("Analytics.DependenciesChecked");
    // An empty fault means success. After a fault the flag stays false, so Loading sits out its
    // full timeout and goes on without analytics.
    if (!fault.empty()) {
      Log::Error("Analytics is not available: {}", fault);
      return;
    }
    services::RemoteConfig::Initialize();
    services::AnalyticsManager::Initialize();
    services::AnalyticsManager::SetAdLocation(services::AdsLocation::loading);
    services::AnalyticsManager::SendFnEvent(services::FnEvent::fn_loading_start);
    analyticsAvailable_ = true;
  });
}

Routine SplashScene::Loading(Ref<SplashScene> splash) {
  GameSystem::LogCheckpoint("Analytics.Wait");
  // This wait fills the first half of the bar: after 1 of the 2 seconds it shows 0.5 * 0.5 = 0.25.
  // The timeout covers analytics alone. The waits for rigs, managers and font that follow have
  // none, so those flags must get set even when there is nothing to load.
  while (!splash->analyticsAvailable_ && splash->elapsedTime_ < kAnalyticsWaitingTimeout) {
    splash->elapsedTime_ += Time::Delta();
    splash->SetProgress(0.5f *
                        std::clamp(splash->elapsedTime_ / kAnalyticsWaitingTimeout, 0.f, 1.f));
    co_await NextFrame();
  }
  if (!splash->analyticsAvailable_) GameSystem::LogCheckpoint("Analytics.TimedOut");

  while (!splash->isSkeletonDataLoaded_) co_await NextFrame();
  while (!splash->isManagersLoaded_ || !splash->fontLoaded_) co_await NextFrame();

  splash->SetProgress(0.5f);
  GameSystem::LogCheckpoint("Loading Game");
  // Held keeps the loaded scene from taking over until StartGame allows it.
  splash->loadingGameplay_ = Scenes::Load(kMainScene, Activation::Held);
  const std::shared_ptr<SceneLoad> load = splash->loadingGameplay_;
  services::SurveyManager::Initialize();
  services::SurveyManager* survey = splash->surveyManager_.Get();
  const bool isSurveyDue = survey != nullptr && survey->IsSurveyEnabled();
  if (isSurveyDue) {
    // Set here and not in RunSurvey, which first waits a second: a load that ends sooner would
    // otherwise start the game before the survey opens.
    splash->surveyStarted_ = true;
    splash->StartRoutine(RunSurvey(splash));
  }

  float postLoading = 0;
  while (!load->IsDone()) {
    // The second half of the bar: a load progress of 0.4 shows 0.7. Time spent after the load is
    // ready adds a quarter of its seconds, and SetProgress clamps the sum to 1.
    splash->SetProgress(0.5f + 0.5f * load->Progress() + 0.25f * postLoading);
    if (load->Progress() >= SceneLoad::kReady) {
      GameSystem::LogCheckpoint("Loading Game Completed");
      postLoading += Time::Delta();
      if (postLoading >= kPostLoadingSeconds) {
        splash->gameLoaded_ = true;
        splash->SetProgress(1);
        break;
      }
    }
    co_await NextFrame();
  }
  // While a survey is open, the start is left to OnSurveyFinished. A survey that ended before the
  // load did found `gameLoaded_` false and started nothing, so that case is picked up here.
  if (!splash->surveyStarted_ || splash->surveyCompleted_) splash->StartGame();
}

Routine SplashScene::RunSurvey(Ref<SplashScene> splash) {
  co_await RealSeconds(kSurveyDelaySeconds);
  services::SurveyManager* survey = splash->surveyManager_.Get();
  if (survey == nullptr) co_return;
  // The callback holds a Ref, so an answer that comes after the splash is gone does nothing.
  survey->StartSurvey([splash] {
    if (SplashScene* scene = splash.Get()) scene->OnSurveyFinished();
  });
  GameSystem::LogCheckpoint("survey started");
  for (Node* node : splash->setup_.inactiveObjectsOnSurvey) node->SetActive(false);
}

void SplashScene::OnSurveyFinished() {
  surveyCompleted_ = true;
  GameSystem::LogCheckpoint(
      fmt::format("Survey Finished: gameplay loaded={}", gameLoaded_ ? "True" : "False"));
  if (gameLoaded_) StartGame();
}

void SplashScene::StartGame() {
  // A second call ends here, so the scene is released and the end event sent once. Both callers
  // run after Loading has assigned `loadingGameplay_`.
  if (std::exchange(gameStarted_, true)) return;
  loadingGameplay_->AllowActivation();
  if (services::SurveyManager* survey = surveyManager_.Get()) survey->GetNode().SetActive(false);
  GameSystem::LogCheckpoint("Start Game");
  services::AnalyticsManager::SendFnEvent(services::FnEvent::fn_loading_end);
}

Routine SplashScene::PreloadSkeletons(Ref<SplashScene> splash) {
  // A copy, so the loop keeps no iterator into `setup_` across frames. An empty list sets the flag
  // at once.
  const std::vector<std::string> rigs = splash->setup_.preloadSkeletons;
  for (const std::string& rig : rigs) {
    Rig::Load(rig);
    co_await NextFrame();
  }
  splash->isSkeletonDataLoaded_ = true;
}

Routine SplashScene::CreateManagers(Ref<SplashScene> splash) {
  const std::vector<Template> templates = splash->setup_.managerTemplates;
  for (const Template& build : templates) {
    // Made under the root and not under the splash, so the managers do not go when the splash's
    // node does.
    Spawn(build, Scenes::Root());
    co_await NextFrame();
  }
  splash->isManagersLoaded_ = true;
}

}  // namespace purrlo::app
