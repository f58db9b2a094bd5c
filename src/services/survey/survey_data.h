#pragma once

#include <optional>
#include <string>
#include <vector>

namespace purrlo::services {

// One answer offered: its id is what is reported, its title what the player reads.
struct SurveyOption {
  SurveyOption() = default;
  SurveyOption(std::string id, std::string title) : id(std::move(id)), title(std::move(title)) {}

  std::string id;
  std::string title;
};

// One question: its id names the analytics parameter that carries the answer.
struct SurveyQuestionData {
  SurveyQuestionData() = default;
  SurveyQuestionData(std::string id, std::string title, std::vector<SurveyOption> options)
      : id(std::move(id)), title(std::move(title)), options(std::move(options)) {}

  // "Question Id = ..., title = ...", then a line for each option, for the log.
  std::string Describe() const;

  std::string id;
  std::string title;
  std::vector<SurveyOption> options;
};

// The survey as remote configuration delivers it.
struct SurveyRemoteData {
  bool enabled = false;
  std::vector<SurveyQuestionData> questions;
};

// Reads a survey text; keys that are absent keep their defaults. None for a text that holds no
// survey ("null"); throws std::exception for one that is not a survey at all.
std::optional<SurveyRemoteData> ParseSurveyRemoteData(const std::string& text);

// One page of the survey as the page view shows it: a question, or one of the pages around the
// questions, whose special texts are translation keys.
struct SurveyPageData {
  SurveyPageData() = default;
  SurveyPageData(SurveyQuestionData questionData, bool useSpecialUI, bool notShowSkipButton,
                 std::string specialTitle, std::string specialDescription, bool autoLoad,
                 float duration);

  SurveyQuestionData _questionData;
  std::string _specialTitle;
  std::string _specialDescription;
  // Shows the special texts in place of the question.
  bool _useSpecialUI = false;
  // Ends by itself after `_duration` seconds of real time.
  bool _autoLoad = false;
  float _duration = 0;
  bool _notShowSkipButton = false;
};

}  // namespace purrlo::services
