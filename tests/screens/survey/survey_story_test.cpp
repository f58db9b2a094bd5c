#include <gmock/gmock.h>

#include <sstream>

#include "core/states/states_manager.h"
#include "driver/play_setup.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"
#include "screens/survey/survey_page_ui.h"
#include "services/remote_server.h"
#include "services/survey/survey_manager.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameState;
using services::SurveyManager;

constexpr const char* kSurvey = R"({"enabled": true, "questions": [
    {"id": "rhythm_games", "title": "How often do you play rhythm games?", "options": [
        {"id": "first_time", "title": "This is my first"},
        {"id": "sometimes", "title": "Now and then"},
        {"id": "often", "title": "All the time"}]},
    {"id": "cats_at_home", "title": "Does a cat live with you?", "options": [
        {"id": "none", "title": "Not yet"}, {"id": "one", "title": "One does"}]}]})";

// The real game with a remote configuration that turns the survey on.
class SurveyStory : public testing::Test {
 protected:
  SurveyStory() {
    driver::PassTheIntroductions();
    remote.Publish({{"demographics_survey", kSurvey}});
  }

  static screens::SurveyPageUI* Page() {
    if (Scenes::Current().Name() != "Loading") return nullptr;
    auto pages = Scenes::Current().GetAllBelow<screens::SurveyPageUI>();
    return pages.empty() ? nullptr : pages.front();
  }
  static bool IsShown() {
    const screens::SurveyPageUI* page = Page();
    return page != nullptr && page->GetNode().IsActive() && page->GetNode().Get<Window>()->IsOn();
  }
  // What a line of the page reads.
  static std::string Reads(std::string_view line) {
    Node* row = Page()->GetNode().Find(line);
    if (row == nullptr || !row->IsActive()) return "";
    return row->Find("Text")->Get<Label>()->Text();
  }
  // Until what the page shows can be read and tapped.
  void LetItAppear() { game.Wait(0.6); }
  void NextPage() {
    game.Wait(SurveyManager::kAutoPageSeconds);
    LetItAppear();
  }
  void Answer(std::string_view option) {
    game.Tap(option);
    game.Wait(Page()->pageDelay);
    LetItAppear();
  }

  static std::size_t UserInfoReports() {
    std::istringstream lines(Files::Read(DataFolder::Path("analytics.jsonl")).value_or(""));
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
      count += line.find("\"user_info\"") != std::string::npos;
    }
    return count;
  }

  RemoteServer remote;
  TestGame game{remote.Setup()};
};

TEST_F(SurveyStory, IsAnsweredByTapsOverTheLoadingScreenOnceAndNeverAgain) {
  game.Launch();
  ASSERT_TRUE(game.WaitUntil(IsShown, 10));
  LetItAppear();
  EXPECT_EQ(Reads("SpecialDescription"), "Welcome to");
  EXPECT_EQ(Reads("SpecialTitle"), "Purrlo Cats");
  EXPECT_EQ(Scenes::Current().Find("ProgressBar")->IsActive(), false);
  NextPage();
  EXPECT_EQ(Reads("SpecialDescription"), "Tell us about yourself");
  NextPage();

  EXPECT_EQ(Reads("Question"), "How often do you play rhythm games?");
  EXPECT_EQ(Page()->Options().size(), 3u);
  Answer("sometimes");
  EXPECT_EQ(Reads("Question"), "Does a cat live with you?");
  // The main scene waits behind the survey, however long the player takes.
  game.Wait(5);
  ASSERT_EQ(Scenes::Current().Name(), "Loading");
  Answer("decline");
  EXPECT_EQ(Reads("SpecialTitle"), "Thank You!");

  ASSERT_TRUE(driver::WaitForState(game, GameState::ActionPhase, 10));
  EXPECT_EQ(Preferences::GetInt(SurveyManager::SURVEY_KEY), 1);
  EXPECT_EQ(UserInfoReports(), 1u);

  game.Restart();
  bool wasShown = false;
  game.SetAfterFrame([&wasShown] { wasShown = wasShown || IsShown(); });
  ASSERT_TRUE(driver::WaitForState(game, GameState::ActionPhase, 10));
  EXPECT_FALSE(wasShown);
  EXPECT_EQ(UserInfoReports(), 1u);
}

}  // namespace
}  // namespace purrlo::test
