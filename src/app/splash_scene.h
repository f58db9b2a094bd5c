#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "services/survey/survey_manager.h"

namespace purrlo::app {

// Takes the game from launch to the scene "Main": it starts the services, waits a little for
// analytics, makes the managers one a frame, waits for the font of the player's language and
// loads "Main" behind its bar.
class SplashScene : public Component {
 public:
  using Template = std::function<void(Node& parent)>;
  // The longest wait for the analytics service, which fills the first half of the bar.
  static constexpr float kAnalyticsWaitingTimeout = 2;
  // How long the bar stands full before "Main" takes over.
  static constexpr float kPostLoadingSeconds = 0.2f;
  // Real seconds of the loading screen before a survey that is due opens over it.
  static constexpr float kSurveyDelaySeconds = 1;

  struct Setup {
    Image& progressBar;
    // The rigs to read ahead, one a frame.
    std::vector<std::string> preloadSkeletons;
    // The managers, made in this order, one a frame.
    std::vector<Template> managerTemplates;
    // The questionnaire of the first start, asked while "Main" loads behind it.
    services::SurveyManager& surveyManager;
    // What the survey's pages would stand in front of, hidden while they show.
    std::vector<Node*> inactiveObjectsOnSurvey;
  };

  explicit SplashScene(Setup setup)
      : setup_(std::move(setup)), surveyManager_(setup_.surveyManager) {}

  static SplashScene* Instance();
  // The font of the player's language is ready, or has failed: either way start-up goes on.
  static void LoadFontFinish(bool success);
  void SetProgress(float progress);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void LoadAnalyticsService();
  void StartGame();
  void OnSurveyFinished();
  static Routine Loading(Ref<SplashScene> splash);
  static Routine RunSurvey(Ref<SplashScene> splash);
  static Routine PreloadSkeletons(Ref<SplashScene> splash);
  static Routine CreateManagers(Ref<SplashScene> splash);

  Setup setup_;
  Ref<services::SurveyManager> surveyManager_;
  float elapsedTime_ = 0;
  bool analyticsAvailable_ = false;
  bool isSkeletonDataLoaded_ = false;
  bool isManagersLoaded_ = false;
  bool fontLoaded_ = false;
  bool surveyStarted_ = false;
  bool surveyCompleted_ = false;
  bool gameLoaded_ = false;
  bool gameStarted_ = false;
  std::shared_ptr<SceneLoad> loadingGameplay_;
};

}  // namespace purrlo::app
