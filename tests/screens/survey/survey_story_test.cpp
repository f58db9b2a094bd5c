// The first start of a game whose remote configuration asks the survey: its pages come over the
// loading screen while the game waits behind them, the answers are tapped and reported once, and
// the survey is never asked again, not even of a player who quit in the middle of it.

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "driver/play_setup.h"
#include "driver/visible_nodes.h"
#include "engine/base/json.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/ui/window.h"
#include "screens/survey/survey_page_ui.h"
#include "services/remote_server.h"
#include "services/survey/survey_manager.h"
#include "support/story.h"

namespace purrlo::test {
namespace {

using core::GameState;
using services::SurveyManager;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSurvey = R"({"enabled": true, "questions": [
    {"id": "rhythm_games", "title": "How often do you play rhythm games?", "options": [
        {"id": "first_time", "title": "This is my first"},
        {"id": "sometimes", "title": "Now and then"},
        {"id": "often", "title": "All the time"}]},
    {"id": "cats_at_home", "title": "Does a cat live with you?", "options": [
        {"id": "none", "title": "Not yet"}, {"id": "one", "title": "One does"}]}]})";
// Longer than a page takes to end by itself and the next to come in.
constexpr double kPageSeconds = SurveyManager::kAutoPageSeconds + 1;
constexpr double kStartSeconds = 10;

// The real game with a remote configuration that turns the survey on.
class SurveyStory : public testing::Test {
 protected:
  SurveyStory() {
    driver::PassTheIntroductions();
    remote.Publish({{"demographics_survey", kSurvey}});
  }

  static bool IsAsked() {
    if (Scenes::Current().Name() != "Loading") return false;
    const auto pages = Scenes::Current().GetAllBelow<screens::SurveyPageUI>();
    return !pages.empty() && pages.front()->GetNode().IsActive() &&
           pages.front()->GetNode().Get<Window>()->IsOn();
  }
  static bool Reads(std::string_view text) {
    const std::vector<driver::VisibleNode> nodes = driver::ListVisibleNodes();
    return std::ranges::any_of(nodes, [text](const auto& node) { return node.text == text; });
  }
  bool ComesToRead(std::string_view text, double seconds = kPageSeconds) {
    return game.WaitUntil([text] { return Reads(text); }, seconds);
  }

  // The parameters of each user_info that the analytics service was given.
  static std::vector<Json> UserInfoReports() {
    std::istringstream lines(Files::Read(DataFolder::Path("analytics.jsonl")).value_or(""));
    std::vector<Json> reports;
    for (std::string line; std::getline(lines, line);) {
      const Json record = Json::parse(line);
      if (record.value("event", "") == "user_info") reports.push_back(record["parameters"]);
    }
    return reports;
  }

  // Started afresh, the game goes home and never shows the survey on the way.
  void ExpectNotAskedAfterARestart() {
    game.Restart();
    bool wasAsked = false;
    game.SetAfterFrame([&wasAsked] { wasAsked = wasAsked || IsAsked(); });
    EXPECT_TRUE(game.WaitFor(GameState::ActionPhase, kStartSeconds));
    game.SetAfterFrame({});
    EXPECT_FALSE(wasAsked);
  }

  RemoteServer remote;
  Story game{remote.Setup()};
};

TEST_F(SurveyStory, IsAnsweredOverTheLoadingScreenReportedOnceAndNeverAskedAgain) {
  game.Launch();
  ASSERT_TRUE(game.WaitUntil(IsAsked, kStartSeconds));
  ASSERT_TRUE(ComesToRead("Welcome to"));
  EXPECT_TRUE(Reads("Purrlo Cats"));
  EXPECT_FALSE(Scenes::Current().Find("ProgressBar")->IsActive());
  EXPECT_TRUE(ComesToRead("Tell us about yourself"));
  ASSERT_TRUE(ComesToRead("How often do you play rhythm games?"));
  EXPECT_TRUE(game.IsTappable("first_time") && game.IsTappable("often"));
  ASSERT_TRUE(game.TapWhenShown("sometimes"));

  ASSERT_TRUE(ComesToRead("Does a cat live with you?"));
  // The game waits behind the survey, however long the player takes.
  game.Wait(5);
  ASSERT_EQ(Scenes::Current().Name(), "Loading");
  ASSERT_TRUE(game.TapWhenShown("decline"));
  EXPECT_TRUE(ComesToRead("Thank You!"));
  EXPECT_THAT(UserInfoReports(), IsEmpty());

  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, kStartSeconds));
  EXPECT_THAT(
      UserInfoReports(),
      ElementsAre(Json::parse(R"({"rhythm_games": "sometimes", "cats_at_home": "decline"})")));

  ExpectNotAskedAfterARestart();
  EXPECT_EQ(UserInfoReports().size(), 1u);
}

// The answers given before the quit are not reported: the survey is over for this player.
TEST_F(SurveyStory, LeftInTheMiddleIsNotAskedAgain) {
  game.Launch();
  ASSERT_TRUE(ComesToRead("How often do you play rhythm games?", kStartSeconds));
  ASSERT_TRUE(game.TapWhenShown("often"));
  ASSERT_TRUE(ComesToRead("Does a cat live with you?"));

  ExpectNotAskedAfterARestart();
  EXPECT_THAT(UserInfoReports(), IsEmpty());
}

}  // namespace
}  // namespace purrlo::test
