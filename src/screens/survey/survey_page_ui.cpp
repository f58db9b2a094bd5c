/*
 * Turns one page of survey data into what the player sees and reports the answer. InitPageUI
 * stores the data, then the page is filled, its answer buttons are built anew and the animated
 * parts appear. A tap runs from SurveyOptionUI::OptionClick into Answer, which locks the buttons
 * and, after pageDelay, raises OnCurrentSurveyPageFinish with the ids of the question and the
 * answer. Timers and the height tween hang on the scope page_, so renewing it for the next page
 * drops whatever the last one had pending.
 */
#include "screens/survey/survey_page_ui.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_system.h"
#include "engine/motion/tweening.h"
#include "engine/ui/stack.h"
#include "services/survey/survey_manager.h"

namespace purrlo::screens {

using core::GameSystem;
using core::LogLevel;
using services::SurveyManager;
using services::SurveyOption;

// InitOption knows the skip answer by this id, and then shows the game's own words for it without
// a background.
SurveyPageUI::SurveyPageUI(Parts parts)
    : parts_(std::move(parts)),
      _skipOption(SurveyManager::DECLINE_BTN_ID, SurveyManager::DECLINE_BTN_TITLE) {}

void SurveyPageUI::OnCreate() {
  parts_.specialTitleNode.SetActive(false);
  parts_.specialDescriptionNode.SetActive(false);
}

void SurveyPageUI::OnActivate() {
  parts_.window.SetOn(true);
}

void SurveyPageUI::InitPageUI(const services::SurveyPageData& pageData) {
  _pageData = pageData;
  StartPage();
}

// Spacing stands between the buttons, so one is taken off the end: three answers give 600 + 220 *
// 3 - 50 = 1210.
float SurveyPageUI::OptionGroupHeight(int optionCount) const {
  return std::max(0.f, padding + (itemSize + itemSpacing) * optionCount - itemSpacing);
}

// A line shows only with words, so that the page closes up around the lines it has.
void SurveyPageUI::ShowLine(services::LocalizedText& text, Node& node, const std::string& key) {
  node.SetActive(!key.empty());
  if (key.empty()) {
    text.ShowText("");
  } else {
    // Forced, since the page before may have emptied the line that had this key.
    text.ChangeTranslationKey(key, true);
  }
}

void SurveyPageUI::StartPage() {
  page_.Renew();
  for (core::AnimatedUI* element : parts_.animatedUIs) element->SetDisappear();
  const services::SurveyQuestionData& question = _pageData._questionData;
  GameSystem::Log("Survey page: " + question.Describe(), LogLevel::Warning);

  const bool isSpecial = _pageData._useSpecialUI;
  ShowLine(parts_.specialTitle, parts_.specialTitleNode, isSpecial ? _pageData._specialTitle : "");
  ShowLine(parts_.specialDescription, parts_.specialDescriptionNode,
           isSpecial ? _pageData._specialDescription : "");
  parts_.title.ShowText(isSpecial ? "" : question.title);
  parts_.titleNode.SetActive(!isSpecial);
  parts_.pictures.SetActive(isSpecial);

  listOptionUI.clear();
  for (Node* child : parts_.optionParent.Children()) child->Destroy();
  for (const SurveyOption& option : question.options) {
    SurveyOptionUI& button = parts_.optionTemplate(parts_.optionParent);
    button.GetNode().SetActive(true);
    button.ResetButton();
    // Copies the option, since the loop's reference points into _pageData, which the next
    // InitPageUI overwrites.
    button.InitOption(option, [this, option] { Answer(option); });
    listOptionUI.emplace_back(button);
  }
  if (!_pageData._notShowSkipButton) {
    parts_.skipOptionUI.GetNode().SetActive(true);
    // The skip button is kept from page to page, so it may still be disabled or lit from the last
    // answer.
    parts_.skipOptionUI.ResetButton();
    parts_.skipOptionUI.InitOption(_skipOption, [this] { Answer(_skipOption); });
  }

  Node& group = parts_.optionGroup;
  group.SetActive(!question.options.empty());
  const float height = OptionGroupHeight(static_cast<int>(question.options.size()));
  // Starts from the present height, so the area glides from the last page's size to this one's.
  tween::To(
      group, height, kOptionGroupSeconds,
      [&group] { return group.Get<StackItem>()->options.size.y; },
      // A height of 0 would hand the area back to the stack, which would measure it itself.
      [&group](float y) { group.Get<StackItem>()->options.size.y = std::max(y, kLeastHeight); })
      .Id(Lifetime(page_))
      .RealTime();
  ShowPage();
}

void SurveyPageUI::ShowPage() {
  for (core::AnimatedUI* element : parts_.animatedUIs) element->Appear();
  if (_pageData._notShowSkipButton) parts_.skipOptionUI.GetNode().SetActive(false);
  if (_pageData._autoLoad) {
    // A page that moves on by itself reports an empty key and an empty value.
    tween::After(page_, _pageData._duration, [] {
      OnCurrentSurveyPageFinish.Raise("", "");
    }).RealTime();
  }
}

void SurveyPageUI::Answer(const SurveyOption& option) {
  // One answer a page: the first tap locks them all.
  for (const Ref<SurveyOptionUI>& button : listOptionUI) {
    // SetDisabled leaves the colours alone, so the picked answer stays lit during the delay.
    if (SurveyOptionUI* answer = button.Get()) answer->SetDisabled();
  }
  parts_.skipOptionUI.SetDisabled();
  const std::string key = _pageData._questionData.id;
  const std::string value = option.id;
  // Both ids are copied, so the delayed report does not read _pageData or the option again.
  tween::After(page_, pageDelay, [key, value] {
    GameSystem::Log(fmt::format("Option clicked, key = {}, value = {}", key, value),
                    LogLevel::Debug);
    OnCurrentSurveyPageFinish.Raise(key, value);
  }).RealTime();
}

}  // namespace purrlo::screens
