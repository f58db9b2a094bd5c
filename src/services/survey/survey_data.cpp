/*
 * Turns the survey's JSON text into plain structures and fills in the pages made from them.
 * ParseSurveyRemoteData reads the outer object and hands each question to ReadQuestion, which
 * hands each option to ReadOption, so the order in the text is kept throughout. The structures
 * hold copies and refer to nothing in the parsed JSON.
 */
#include "services/survey/survey_data.h"

#include <fmt/core.h>

#include "core/game_system.h"
#include "engine/base/json.h"

namespace purrlo::services {
namespace {

SurveyOption ReadOption(const Json& json) {
  return {json.value("id", ""), json.value("title", "")};
}

SurveyQuestionData ReadQuestion(const Json& json) {
  SurveyQuestionData question;
  // The field's own value is the fallback, so an absent key leaves it as it was constructed.
  question.id = json.value("id", question.id);
  question.title = json.value("title", question.title);
  for (const Json& option : OptionalMember(json, "options")) {
    question.options.push_back(ReadOption(option));
  }
  return question;
}

}  // namespace

std::string SurveyQuestionData::Describe() const {
  std::string text = fmt::format("Question Id = {}, title = {}\n", id, title);
  for (const SurveyOption& option : options) {
    text += fmt::format("optionId = {}, title = {}\n", option.id, option.title);
  }
  return text;
}

std::optional<SurveyRemoteData> ParseSurveyRemoteData(const std::string& text) {
  const Json json = Json::parse(text);
  // "null" parses without error, so it is told apart here and answers none; a text such as "[1]"
  // parses as well but goes on to the throw below.
  if (json.is_null()) return std::nullopt;
  if (!json.is_object()) throw std::invalid_argument("a survey is an object, not " + text);
  SurveyRemoteData data;
  // Without the key the survey stays off, even when it has questions.
  data.enabled = json.value("enabled", data.enabled);
  for (const Json& question : OptionalMember(json, "questions")) {
    data.questions.push_back(ReadQuestion(question));
  }
  return data;
}

SurveyPageData::SurveyPageData(SurveyQuestionData questionData, bool useSpecialUI,
                               bool notShowSkipButton, std::string specialTitle,
                               std::string specialDescription, bool autoLoad, float duration)
    : _questionData(std::move(questionData)),
      _specialTitle(std::move(specialTitle)),
      _specialDescription(std::move(specialDescription)),
      _useSpecialUI(useSpecialUI),
      _autoLoad(autoLoad),
      _duration(duration),
      _notShowSkipButton(notShowSkipButton) {
  // Reads the members, as the parameters of the same content have been moved from by now. An id or
  // a single option is enough to count as a question; a title alone is not.
  const bool hasQuestion = !_questionData.id.empty() || !_questionData.options.empty();
  core::GameSystem::Log(hasQuestion ? "Survey page: " + _questionData.Describe()
                                    : fmt::format("Survey page: question data is null, {} {}",
                                                  _specialTitle, _specialDescription),
                        core::LogLevel::Debug);
}

}  // namespace purrlo::services
