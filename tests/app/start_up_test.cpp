/*
 * Plays the whole start-up in a test game, frame by frame, and checks its order and timing. The
 * fixture listens for state changes and loaded scenes, samples the splash's bar after each step
 * and reads the checkpoints back from the log. One test follows the normal path to the action
 * phase; the other puts in an analytics service that is silent or reports a fault, and measures
 * how long start-up waits for it. StartToTheHomeScreen has to run before the recorded moments,
 * samples or checkpoints are read.
 */
#include <gmock/gmock.h>

#include <charconv>

#include "core/states/states_manager.h"
#include "engine/base/enum_names.h"
#include "engine/outside/analytics.h"
#include "engine/scene/next_frame.h"
#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "engine/ui/image.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::StatesManager;
using testing::ElementsAre;

// An analytics service that never says whether it can work, or that says it cannot.
class DoubtfulAnalytics : public AnalyticsProvider {
 public:
  explicit DoubtfulAnalytics(std::string fault) : fault_(std::move(fault)) {}

  void CheckDependencies(Lifetime owner, OnChecked onChecked) override {
    // An empty fault means that onChecked is never called. Any other is passed on a frame later,
    // so the caller sees an answer that does not come from within its own call.
    if (!fault_.empty()) CallNextFrame(owner, [=, this] { onChecked(fault_); });
  }
  void SetEnvironment(const std::string&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void Report(const std::string&, const AnalyticsParameters&) override {}

 private:
  std::string fault_;
};

// Records what happens during a start-up, so that the tests can compare times afterwards instead
// of checking in the middle of a frame.
class StartUp : public testing::Test {
 protected:
  struct Moment {
    std::string what;
    double seconds;
  };
  struct Sample {
    double seconds;
    float fill;
  };

  StartUp() {
    // Listening starts in the constructor, before the first step, so that the earliest scene is
    // noted too.
    StatesManager::OnGameStateChanged.Listen(listening_, [this](GameState state) {
      moments.push_back({std::string(NameOf(state)), Time::Now(Clock::Real)});
    });
    Scenes::OnLoaded.Listen(listening_, [this](const std::string& scene) {
      moments.push_back({"loaded " + scene, Time::Now(Clock::Real)});
    });
  }

  static GameState State() {
    const StatesManager* states = StatesManager::Instance();
    // No manager exists until its scene has created one; until then the game counts as loading,
    // which keeps the loop below going.
    return states != nullptr ? states->GAMESTATE() : GameState::Loading;
  }

  // Runs a fresh start-up to the home screen, and notes the splash's bar after each frame.
  void StartToTheHomeScreen() {
    moments.clear();
    bar.clear();
    // Checkpoints() reads from this line on, so a second start-up in the same test does not see
    // the lines of the first.
    firstLine_ = game.LogLines().size();
    // The time limit ends the loop when start-up hangs.
    while (State() != GameState::ActionPhase && Time::Now(Clock::Real) < kLongestStartUp) {
      game.Step();
      // The bar is looked up in the splash scene only, so the last sample is the bar as it was
      // just before the scene changed.
      if (Scenes::Current().Name() != "Loading") continue;
      const Node* fill = Scenes::Current().Find("ProgressBar")->Find("Fill");
      bar.push_back({Time::Now(Clock::Real), fill->Get<Image>()->fill});
    }
    // A failure here leaves only this helper, not the test that called it.
    ASSERT_EQ(State(), GameState::ActionPhase);
  }

  // The steps of the lines "Checkpoint::{seconds}::{step}" of this start-up, with the seconds.
  std::vector<Moment> Checkpoints() const {
    constexpr std::string_view kPrefix = "Checkpoint::";
    std::vector<Moment> found;
    for (std::size_t i = firstLine_; i < game.LogLines().size(); ++i) {
      const std::string& line = game.LogLines()[i];
      if (!line.starts_with(kPrefix)) continue;
      // In "Checkpoint::1.25::Analytics.Wait" the prefix is 12 characters long and the split is
      // found at 16; the seconds are read from between them and the step starts at 18.
      const std::size_t split = line.find("::", kPrefix.size());
      double seconds = 0;
      std::from_chars(line.data() + kPrefix.size(), line.data() + split, seconds);
      found.push_back({line.substr(split + 2), seconds});
    }
    return found;
  }

  // With repeats in a row taken as one.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const Moment& checkpoint : Checkpoints()) {
      // Only neighbours are merged: A, A, B, A gives A, B, A. That is why a step may appear twice
      // in the expected list.
      if (steps.empty() || steps.back() != checkpoint.what) steps.push_back(checkpoint.what);
    }
    return steps;
  }

  // Takes the first moment of that name. A missing one fails the test but lets it run on with 0,
  // so the checks that follow may fail as well.
  static double When(std::string_view what, const std::vector<Moment>& of) {
    const auto found = std::ranges::find(of, what, &Moment::what);
    if (found != of.end()) return found->seconds;
    ADD_FAILURE() << "never " << what;
    return 0;
  }

  // The last fill of the bar by that time.
  float BarAt(double seconds) const {
    float fill = 0;
    for (const Sample& sample : bar) {
      // The samples are in order of time, so the last one that passes is the latest. Before the
      // first sample the answer is 0.
      if (sample.seconds <= seconds + Time::kTolerance) fill = sample.fill;
    }
    return fill;
  }

  static constexpr double kLongestStartUp = 10;
  TestGame game;
  std::vector<Moment> moments;
  std::vector<Sample> bar;

 private:
  std::size_t firstLine_ = 0;
  // Declared last and therefore destroyed first, while the lists that the listeners write to still
  // exist.
  Scope listening_;
};

TEST_F(StartUp, GoesFromTheSplashByItsCheckpointsToHomeAndThenActionPhase) {
  StartToTheHomeScreen();

  // The list is exact: a step added to start-up, removed or moved has to be changed here too.
  EXPECT_THAT(Steps(),
              ElementsAre("SplashScene.Create", "GameSystem.Initialize", "SplashScene.FirstFrame",
                          "RemoteConfig.AddDefaults", "CurrencyManager.Initialize",
                          "SongManager.Initialize", "Analytics.Wait", "Analytics.CheckDependencies",
                          "Analytics.DependenciesChecked", "RemoteConfig.Initialize",
                          "AnalyticsManager.Initialize", "AnalyticsManager.SendFnEvent",
                          "ShopManager.Initialize", "AdsManager.Initialize", "Loading Game",
                          "SurveyManager.Initialize", "Loading Game Completed", "Start Game",
                          "AnalyticsManager.SendFnEvent"));
  std::vector<std::string> order;
  for (const Moment& moment : moments) order.push_back(moment.what);
  EXPECT_THAT(order, ElementsAre("loaded Loading", "loaded Main", "Home", "ActionPhase"));
  const double main = When("loaded Main", moments);
  // Both times count from the loading of the main scene, and the tolerance is just over one frame
  // of 1/60 second.
  EXPECT_NEAR(When("Home", moments) - main, 0.5, 0.02);
  EXPECT_NEAR(When("ActionPhase", moments) - main, 1, 0.02);
  ASSERT_FALSE(bar.empty());
  // The splash must not be left before its bar is full.
  EXPECT_EQ(bar.back().fill, 1);
}

TEST_F(StartUp, WaitsTwoSecondsAtMostForAnalyticsThatDoNotAnswerOrCannotWork) {
  // The empty text stands for a service that never answers, the other for one that answers with a
  // fault; both have to wait out the same time.
  for (const std::string fault : {"", "no network"}) {
    game.Restart();
    // Put in place before the first step, as start-up asks the service on its way.
    Analytics::Use(std::make_unique<DoubtfulAnalytics>(fault));
    StartToTheHomeScreen();

    const std::vector<Moment> checkpoints = Checkpoints();
    EXPECT_EQ(std::ranges::count(checkpoints, "Analytics.TimedOut", &Moment::what), 1) << fault;
    const double waitFrom = When("Analytics.Wait", checkpoints);
    const double timedOut = When("Analytics.TimedOut", checkpoints);
    EXPECT_NEAR(timedOut - waitFrom, 2, 0.05) << fault;
    // The bar gains a quarter in each of the two seconds: 0.25 after one, 0.5 at the end.
    EXPECT_NEAR(BarAt(waitFrom + 1), 0.25, 0.01) << fault;
    // Looks one frame before the wait ends, when the bar is still about 0.25 / 60 = 0.004 short of
    // half, which is within the tolerance of 0.005.
    EXPECT_NEAR(BarAt(timedOut - 1.0 / 60), 0.5, 0.005) << "half full as it gives up";
    if (!fault.empty()) {
      EXPECT_THAT(game.LogLines(), testing::Contains("Analytics is not available: no network"));
    }
  }
}

}  // namespace
}  // namespace purrlo::test
