/*
 * Builds one survey page on a canvas of its own, feeds it made-up data through InitPageUI and
 * collects what its finish event reports. The tests step the engine's time themselves, so they can
 * look at the page between a tap and its report, or just before and just after it ends untapped.
 * The fixture listens before a page is initialised, so no report is missed.
 */
#include "screens/survey/survey_page_ui.h"

#include <gmock/gmock.h>

#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/text/translations.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/stack.h"
#include "screens/survey/survey_layout.h"
#include "services/survey/survey_manager.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using services::SurveyManager;
using services::SurveyPageData;
using services::SurveyPageView;
using services::SurveyQuestionData;
using testing::ElementsAre;
using testing::Pair;

// The page alone on a screen, with what it reports.
class SurveyPage : public testing::Test {
 protected:
  SurveyPage() {
    Translations::SetLanguage("English");
    page.GetNode().SetActive(true);
    SurveyPageView::OnCurrentSurveyPageFinish.Listen(
        listening, [this](const std::string& key, const std::string& value) {
          ended.emplace_back(key, value);
        });
  }

  // Options are numbered from 1, so Question(2) offers food_1 and food_2, and both the order of
  // the buttons and the answer reported can be read off the ids.
  static SurveyPageData Question(int optionCount) {
    SurveyQuestionData question{"food", "What do your cats like best?", {}};
    for (int option = 1; option <= optionCount; ++option) {
      question.options.emplace_back("food_" + std::to_string(option),
                                    "Food " + std::to_string(option));
    }
    return SurveyPageData(question, false, false, "", "", false, 2);
  }

  float OptionAreaHeight() {
    return page.GetNode().Find("Options")->Get<StackItem>()->options.size.y;
  }

  TestEngine engine;
  screens::SurveyPageUI& page = screens::BuildSurveyPage(AddCanvas(Scenes::Current(), "Canvas"));
  std::vector<std::pair<std::string, std::string>> ended;
  // Declared last and so destroyed first, while the vector that the listener fills is still there.
  Scope listening;
};

TEST_F(SurveyPage, AQuestionTakesOneAnswerFromItsButtonsInOrder) {
  page.InitPageUI(Question(4));
  engine.Wait(0.6);
  std::vector<std::string> shown;
  for (const Ref<screens::SurveyOptionUI>& option : page.Options())
    shown.push_back(option->Data().id);
  EXPECT_THAT(shown, ElementsAre("food_1", "food_2", "food_3", "food_4"));
  EXPECT_FLOAT_EQ(OptionAreaHeight(), page.OptionGroupHeight(4));
  Node& skip = *page.GetNode().Find(SurveyManager::DECLINE_BTN_ID);
  EXPECT_TRUE(skip.IsActive());
  EXPECT_EQ(skip.Find("Text")->Get<Label>()->Text(), "prefer not to say");
  EXPECT_EQ(skip.Get<Image>()->color.a, 0);

  // A second tap while the first answer lights up changes nothing.
  engine.Tap("food_2");
  engine.Wait(0.2);
  EXPECT_FALSE(page.Options()[0]->IsInteractable());
  EXPECT_THROW(engine.Tap(SurveyManager::DECLINE_BTN_ID), driver::Refusal);
  EXPECT_TRUE(ended.empty()) << "ended before the answer was seen";
  // Comes on top of the 0.2 seconds already waited. Exactly one pair, question id and option id,
  // must have arrived by then, so the refused tap added no report.
  engine.Wait(page.pageDelay);
  EXPECT_THAT(ended, ElementsAre(Pair("food", "food_2")));
}

}  // namespace
}  // namespace purrlo::test

namespace purrlo::test {
namespace {

TEST_F(SurveyPage, APageAroundTheQuestionsShowsItsWordsAloneAndEndsByItself) {
  // Puts three options on the page first, so that the empty list below shows that the next
  // InitPageUI clears what the last one left.
  page.InitPageUI(Question(3));
  page.InitPageUI(SurveyPageData({}, true, true, SurveyManager::kThankYouTitleKey, "", true, 2));
  // Just short of the 2 seconds given to the page. The 0.2 more below make 2.1, by which time it
  // must have reported, once.
  engine.Wait(1.9);
  EXPECT_TRUE(page.Options().empty());
  EXPECT_EQ(page.GetNode().Find("SpecialTitle")->Find("Text")->Get<Label>()->Text(), "Thank You!");
  EXPECT_FALSE(page.GetNode().Find("SpecialDescription")->IsActive());
  EXPECT_FALSE(page.GetNode().Find("Question")->IsActive());
  EXPECT_FALSE(page.GetNode().Find(SurveyManager::DECLINE_BTN_ID)->IsActive());
  EXPECT_FALSE(page.GetNode().Find("Options")->IsActive());
  EXPECT_TRUE(ended.empty());

  engine.Wait(0.2);
  EXPECT_THAT(ended, ElementsAre(Pair("", "")));
}

}  // namespace
}  // namespace purrlo::test
