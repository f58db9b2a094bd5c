/*
 * Runs the survey from the remote text to the reported answers. The static half keeps one survey
 * for the run, taken from remote configuration or the packaged text, and replaces it when a later
 * activation brings another. The instance half copies that survey into a list of pages and steps
 * through it: each page that ends raises an event, which records the answer and shows the next
 * page. Stepping past the last page reports the answers and runs the caller's callback. Initialize
 * has to come before remote updates are taken up, and StartSurvey before any page can be shown.
 */
#include "services/survey/survey_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_system.h"
#include "engine/base/per_run.h"
#include "engine/storage/preferences.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/remote_config.h"

namespace purrlo::services {
namespace {

using core::GameSystem;
using core::LogLevel;

// Kept outside the manager because the static methods work on it without an instance.
struct State {
  bool isInitialized = false;
  std::optional<SurveyRemoteData> surveyData;
  // Tells that a text was dealt with, not that there is a survey: a text that cannot be read sets
  // it too, while an empty one or "null" does not. Ask surveyData for the survey itself.
  bool surveyDataControlApplied = false;
};
PerRun<State> state;

void LogError(std::string_view line) {
  GameSystem::Log(line, LogLevel::Error);
}

// A page around the questions: its special texts in place of a question, no skip answer, and an
// end of its own.
SurveyPageData AutomaticPage(std::string titleKey, std::string descriptionKey) {
  // The empty question makes the view depend on the special texts alone. The flags are, in order,
  // special texts shown, skip button hidden and, after the texts, ending by itself.
  return SurveyPageData({}, true, true, std::move(titleKey), std::move(descriptionKey), true,
                        SurveyManager::kAutoPageSeconds);
}

// The duration is passed along, but with autoLoad false the page waits for the player's answer.
SurveyPageData QuestionPage(const SurveyQuestionData& question) {
  GameSystem::Log(question.Describe(), LogLevel::Warning);
  return SurveyPageData(question, false, false, "", "", false, SurveyManager::kQuestionPageSeconds);
}

}  // namespace

void SurveyManager::Initialize() {
  // Returning here also keeps a second listener from being added below, which would apply each
  // remote text twice.
  if (state->isInitialized) {
    LogError("Survey already initialized.");
    return;
  }
  // A text applied before this call wins over both sources below.
  if (state->surveyDataControlApplied) {
    GameSystem::Log("Survey data already applied", LogLevel::Debug);
  } else if (RemoteConfig::IsReady()) {
    // A key with neither value nor default becomes an empty text, which ApplySurveyControl
    // ignores.
    ApplySurveyControl(RemoteConfig::GetStringConfig(RemoteConfig::SURVEY_CONTROL).value_or(""));
  } else {
    GameSystem::Log("Remote Config not ready, load default control", LogLevel::Debug);
    ApplySurveyControl(RemoteConfig::GetDefaultSurveyControl());
  }
  // Remote configuration that activates later words the survey afresh.
  RemoteConfig::OnSurveyControl.Listen(ThisRun(), [](const std::string& text) {
    if (state->isInitialized) ApplySurveyControl(text);
  });
  state->isInitialized = true;
  GameSystem::Log("Survey initialized", LogLevel::Debug);
  GameSystem::LogCheckpoint("SurveyManager.Initialize");
}

void SurveyManager::ApplySurveyControl(const std::string& controlData) {
  LogError("ApplySurveyControl:" + controlData);
  if (controlData.empty()) return;
  try {
    // Parsed into a local first, so that a throw or a "null" leaves the survey in force untouched.
    std::optional<SurveyRemoteData> parsed = ParseSurveyRemoteData(controlData);
    if (!parsed) return;
    state->surveyData = std::move(parsed);
  } catch (const std::exception& failure) {
    LogError(fmt::format("The survey cannot be read: {}", failure.what()));
  }
  state->surveyDataControlApplied = true;
}

bool SurveyManager::IsSurveyPassed() {
  // Only a stored 1 counts as passed.
  return Preferences::GetInt(SURVEY_KEY) == 1;
}

void SurveyManager::SetPassSurvey(bool isPassed) {
  Preferences::SetInt(SURVEY_KEY, isPassed ? 1 : 0);
  Preferences::Save();
}

bool SurveyManager::IsInitialized() {
  return state->isInitialized;
}

bool SurveyManager::SurveyDataControlApplied() {
  return state->surveyDataControlApplied;
}

// Points into the shared state, whose questions are replaced when another text is applied.
// StartSurvey copies them into its pages, so a survey that is already running does not change.
const SurveyRemoteData* SurveyManager::SurveyData() {
  return state->surveyData ? &*state->surveyData : nullptr;
}

// Asks four things in turn: a successful fetch, a survey, its enabled flag, and that the player
// has not been asked before. The first that fails is logged as the reason and ends the check.
bool SurveyManager::IsSurveyEnabled() const {
  GameSystem::Log("IsSurveyEnabled", LogLevel::Debug);
  // The built-in survey alone never runs: it waits for the word of a fetch that succeeded.
  if (!RemoteConfig::IsFetched()) {
    LogError("RemoteConfig not fetched");
    return false;
  }
  if (!state->surveyData) {
    LogError("No survey data");
    return false;
  }
  if (!state->surveyData->enabled) {
    LogError("Survey not enabled");
    return false;
  }
  if (IsSurveyPassed()) {
    LogError("Survey passed");
    return false;
  }
  return true;
}

void SurveyManager::OnCreate() {
  Register();
}

void SurveyManager::OnActivate() {
  // The event belongs to the view's class and not to one view, so no view has to exist yet when
  // the manager starts to follow it.
  Follow(
      SurveyPageView::OnCurrentSurveyPageFinish,
      [this](const std::string& key, const std::string& value) { OnSurveyPageFinish(key, value); });
}

// Builds the whole list before the first page is shown. With two questions the pages are 0
// welcome, 1 prompt, 2 and 3 the questions and 4 the thank-you, so PageCount() is 5; with no
// survey data it is 3.
void SurveyManager::StartSurvey(Callback callback) {
  SurveyPageView* view = _activatePageUI.Get();
  if (view != nullptr) view->GetNode().SetActive(true);

  _surveyPageDatas.clear();
  _surveyPageDatas.push_back(AutomaticPage(kWelcomeTitleKey, kWelcomeDescriptionKey));
  _surveyPageDatas.push_back(AutomaticPage("", kPromptDescriptionKey));
  if (const SurveyRemoteData* data = SurveyData()) {
    for (const SurveyQuestionData& question : data->questions) {
      _surveyPageDatas.push_back(QuestionPage(question));
    }
  }
  _surveyPageDatas.push_back(AutomaticPage(kThankYouTitleKey, ""));

  surveyFinishCallback = std::move(callback);
  // Cleared together with the answers; a flag left from an earlier survey would keep this one from
  // being reported.
  analyticsEventSent = false;
  analyticsDictionary.clear();
  // Passed once it has been asked: a player who quit in the middle is not asked a second time.
  SetPassSurvey(true);
  _activePageInd = 0;
  InitPage();
}

void SurveyManager::InitPage() {
  // Before StartSurvey the list is empty, so even index 0 is turned away here.
  const bool isValid =
      _activePageInd >= 0 && _activePageInd < static_cast<int>(_surveyPageDatas.size());
  if (!isValid) {
    GameSystem::Log("Invalid Active page index", LogLevel::Warning);
    return;
  }
  GameSystem::Log("Init page Ui in Survey manager", LogLevel::Warning);
  if (SurveyPageView* view = _activatePageUI.Get())
    view->InitPageUI(_surveyPageDatas[_activePageInd]);
}

void SurveyManager::OnSurveyPageFinish(const std::string& key, const std::string& value) {
  GameSystem::Log(fmt::format("OnSurveyPageFinish key = {}, value = {}", key, value),
                  LogLevel::Debug);
  // Recorded before moving on, since LoadNextPage sends the answers when this was the last page.
  RecordAnalyticsData(key, value);
  LoadNextPage();
}

void SurveyManager::RecordAnalyticsData(const std::string& key, const std::string& value) {
  // The pages around the questions end with both texts empty and so leave no entry.
  if (key.empty()) return;
  if (value.empty()) {
    GameSystem::Log("No answer recorded for " + key, LogLevel::Debug);
    return;
  }
  GameSystem::Log(fmt::format("Record answer {} = {}", key, value), LogLevel::Debug);
  // A question asked twice keeps its place and its last answer.
  const auto answer = std::ranges::find(analyticsDictionary, key, &Answers::value_type::first);
  // With "q1" answered "a" and later "b", the list holds the one entry "q1" = "b" at its first
  // place.
  if (answer != analyticsDictionary.end()) {
    answer->second = value;
  } else {
    analyticsDictionary.emplace_back(key, value);
  }
}

void SurveyManager::LoadNextPage() {
  // With five pages, the end of page 4 makes the index 5, which is past the list and leads to the
  // report.
  ++_activePageInd;
  if (_activePageInd < static_cast<int>(_surveyPageDatas.size())) {
    InitPage();
    return;
  }
  GameSystem::Log("Last survey page ended.", LogLevel::Warning);
  SendAnalyticsEvent(surveyFinishCallback);
}

void SurveyManager::SendAnalyticsEvent(const Callback& onSendEventComplete) {
  if (analyticsEventSent) {
    GameSystem::Log("The survey answers were reported already", LogLevel::Warning);
  } else {
    // Guards against a page end that arrives after the last page, which would come through
    // LoadNextPage to this point again.
    analyticsEventSent = true;
    AnalyticsManager::SendUserInfoSurveyEvent(analyticsDictionary);
  }
  // Calling an empty std::function throws, so a survey started without a callback just ends here.
  if (onSendEventComplete) onSendEventComplete();
}

}  // namespace purrlo::services
