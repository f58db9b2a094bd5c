#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/scene_instance.h"
#include "engine/base/ref.h"
#include "services/survey/survey_data.h"
#include "services/survey/survey_page_view.h"

namespace purrlo::services {

// The one-time questionnaire about the player, asked while the first scene loads the game behind
// it. Remote configuration turns it on and words it; the manager shows a welcome, a prompt, one
// page for each question and a thank-you, and reports the answers once. It is asked once only,
// even of a player who leaves it unfinished.
class SurveyManager : public core::SceneInstance<SurveyManager> {
 public:
  using Callback = std::function<void()>;
  // Question id and option id, in the order of the questions.
  using Answers = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* SURVEY_KEY = "Survey passed";
  static constexpr const char* DECLINE_BTN_ID = "decline";
  static constexpr const char* DECLINE_BTN_TITLE = "prefer not to say";
  // The pages around the questions end by themselves after so many real seconds.
  static constexpr float kAutoPageSeconds = 2;
  static constexpr float kQuestionPageSeconds = 2;

  // Translation keys of the pages around the questions.
  static constexpr const char* kWelcomeTitleKey = "survey_welcome_title";
  static constexpr const char* kWelcomeDescriptionKey = "survey_welcome_description";
  static constexpr const char* kPromptDescriptionKey = "survey_prompt_description";
  static constexpr const char* kThankYouTitleKey = "survey_thank_you_title";

  explicit SurveyManager(SurveyPageView& pageView) : _activatePageUI(pageView) {}

  // Once a run: keeps the remote survey when remote configuration is ready, the built-in one
  // otherwise, and follows the remote survey from then on.
  static void Initialize();
  // Keeps the survey of the text, unless it is empty or holds none; a text that cannot be read
  // leaves the survey in force as it was.
  static void ApplySurveyControl(const std::string& controlData);
  static bool IsSurveyPassed();
  static void SetPassSurvey(bool isPassed);
  static bool IsInitialized();
  static bool SurveyDataControlApplied();
  // The survey in force, if any.
  static const SurveyRemoteData* SurveyData();

  bool IsSurveyEnabled() const;
  // Shows the first page and marks the survey passed; `callback` runs once the last page has
  // ended and the answers are reported.
  void StartSurvey(Callback callback);

  const Answers& RecordedAnswers() const { return analyticsDictionary; }
  int ActivePageIndex() const { return _activePageInd; }
  std::size_t PageCount() const { return _surveyPageDatas.size(); }

 private:
  void OnCreate() override;
  void OnActivate() override;

  void InitPage();
  void OnSurveyPageFinish(const std::string& key, const std::string& value);
  void RecordAnalyticsData(const std::string& key, const std::string& value);
  void LoadNextPage();
  void SendAnalyticsEvent(const Callback& onSendEventComplete);

  int _activePageInd = 0;
  Ref<SurveyPageView> _activatePageUI;
  bool analyticsEventSent = false;
  Callback surveyFinishCallback;
  Answers analyticsDictionary;
  std::vector<SurveyPageData> _surveyPageDatas;
};

}  // namespace purrlo::services
