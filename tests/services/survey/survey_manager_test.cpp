#include <gmock/gmock.h>

#include <sstream>

#include "engine/base/json.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "services/remote_server.h"
#include "services/survey/survey_manager.h"

namespace purrlo::test {
namespace {

using services::SurveyManager;
using services::SurveyPageData;
using services::SurveyPageView;
using testing::ElementsAre;
using testing::Pair;

// A page view that only notes which pages it was given.
class NotedPages : public SurveyPageView {
 public:
  void InitPageUI(const SurveyPageData& page) override { pages.push_back(page); }

  std::vector<SurveyPageData> pages;
};

const Json kAgeQuestion = Json::parse(R"({"id": "age", "title": "How old are you?", "options": [
    {"id": "under_18", "title": "Under 18"}, {"id": "18_to_29", "title": "18 to 29"}]})");
const Json kCatQuestion = Json::parse(R"({"id": "cats_at_home", "title": "A cat at home?",
    "options": [{"id": "none", "title": "Not yet"}, {"id": "one", "title": "One does"}]})");

Json SurveyOf(bool enabled, Json questions) {
  return {{"enabled", enabled}, {"questions", std::move(questions)}};
}

// The manager of the first scene, after start-up has activated the remote values that are served.
struct SurveyScene {
  explicit SurveyScene(std::optional<Json> remoteSurvey) {
    if (remoteSurvey) remote.Publish({{"demographics_survey", remoteSurvey->dump()}});
    Node& node = Scenes::Current().AddChild("Survey");
    view = &node.AddChild("Page").Add<NotedPages>();
    manager = &node.Add<SurveyManager>(*view);
    RemoteServer::Activate(engine);
    SurveyManager::Initialize();
  }

  static void Answer(const std::string& key, const std::string& value) {
    SurveyPageView::OnCurrentSurveyPageFinish.Raise(key, value);
  }
  static void EndAutomaticPage() { Answer("", ""); }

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

  RemoteServer remote;
  TestEngine engine{remote.Setup()};
  NotedPages* view = nullptr;
  SurveyManager* manager = nullptr;
};

// Each reason not to ask, in the order in which they are weighed.
TEST(Survey, IsAskedOnlyWhenFetchedEnabledAndNotYetPassed) {
  struct Case {
    const char* name;
    std::optional<Json> remoteSurvey;  // None: the server has nothing, so the fetch fails.
    bool isPassed;
    const char* refusal;  // Empty when the survey is asked.
  };
  const Json enabled = SurveyOf(true, Json::array({kAgeQuestion}));
  const std::vector<Case> cases = {
      {"not fetched", std::nullopt, false, "RemoteConfig not fetched"},
      {"no survey", Json(nullptr), false, "No survey data"},
      {"disabled", SurveyOf(false, Json::array({kAgeQuestion})), false, "Survey not enabled"},
      {"passed", enabled, true, "Survey passed"},
      {"due", enabled, false, ""},
  };
  for (const Case& due : cases) {
    SCOPED_TRACE(due.name);
    SurveyScene run(due.remoteSurvey);
    if (due.isPassed) SurveyManager::SetPassSurvey(true);
    const std::size_t before = run.engine.LogLines().size();

    const bool isDue = std::string_view(due.refusal).empty();
    EXPECT_EQ(run.manager->IsSurveyEnabled(), isDue);
    const std::vector<std::string> lines(run.engine.LogLines().begin() + before,
                                         run.engine.LogLines().end());
    if (!isDue) {
      EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(due.refusal)));
    }
  }
}

// The age question comes again at the end, as a mistaken survey might ask it.
class AnEnabledSurvey : public testing::Test, public SurveyScene {
 protected:
  AnEnabledSurvey()
      : SurveyScene(SurveyOf(true, Json::array({kAgeQuestion, kCatQuestion, kAgeQuestion}))) {}
};

TEST_F(AnEnabledSurvey, ShowsItsPagesInOrderAndReportsTheAnswersOnceAtTheEnd) {
  int finished = 0;
  manager->StartSurvey([&finished] { ++finished; });
  // Asked is passed, so that a player who quits now is not asked again.
  EXPECT_TRUE(SurveyManager::IsSurveyPassed());
  EndAutomaticPage();
  EndAutomaticPage();
  Answer("age", "18_to_29");
  Answer("cats_at_home", SurveyManager::DECLINE_BTN_ID);
  Answer("age", "under_18");
  EXPECT_THAT(UserInfoReports(), testing::IsEmpty()) << "reported before the thank-you has ended";
  EndAutomaticPage();

  ASSERT_EQ(view->pages.size(), 6u);
  EXPECT_EQ(view->pages[0]._specialTitle, SurveyManager::kWelcomeTitleKey);
  EXPECT_EQ(view->pages[1]._specialDescription, SurveyManager::kPromptDescriptionKey);
  EXPECT_EQ(view->pages[3]._questionData.id, "cats_at_home");
  EXPECT_FALSE(view->pages[3]._notShowSkipButton);
  EXPECT_EQ(view->pages[5]._specialTitle, SurveyManager::kThankYouTitleKey);
  for (int automatic : {0, 1, 5}) {
    EXPECT_TRUE(view->pages[automatic]._autoLoad && view->pages[automatic]._notShowSkipButton);
  }
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(SurveyManager::IsSurveyPassed());
  // A question asked twice keeps its first place and its last answer.
  EXPECT_THAT(manager->RecordedAnswers(),
              ElementsAre(Pair("age", "under_18"), Pair("cats_at_home", "decline")));
  EXPECT_THAT(UserInfoReports(),
              ElementsAre(Json::parse(R"({"age": "under_18", "cats_at_home": "decline"})")));

  // Asked again by mistake, it still reports nothing more.
  manager->StartSurvey({});
  for (int page = 0; page < 6; ++page) EndAutomaticPage();
  EXPECT_EQ(UserInfoReports().size(), 1u);
  EXPECT_FALSE(manager->IsSurveyEnabled());
}

TEST_F(AnEnabledSurvey, ATextWithoutASurveyLeavesTheOneInForce) {
  for (const char* text : {"", "null", "{\"enabled\": tru", "[1, 2]", R"({"questions": 7})"}) {
    SCOPED_TRACE(text);
    SurveyManager::ApplySurveyControl(text);
    ASSERT_NE(SurveyManager::SurveyData(), nullptr);
    EXPECT_TRUE(SurveyManager::SurveyData()->enabled);
    EXPECT_EQ(SurveyManager::SurveyData()->questions.size(), 3u);
  }
  // A second start-up in the same run keeps it too.
  SurveyManager::Initialize();
  EXPECT_THAT(engine.LogLines(), testing::Contains("Survey already initialized."));
  EXPECT_TRUE(manager->IsSurveyEnabled());
}

}  // namespace
}  // namespace purrlo::test
