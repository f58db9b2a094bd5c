/*
 * Steps an engine with a LagSimulator, records the target frame rate after each step and checks
 * when it dips below 60.
 */
#include "core/lifecycle/lag_simulator.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::LagSimulator;

TEST(LagSimulator, StuttersForHalfASecondEveryFiveAndAHalf) {
  TestEngine engine;
  auto& lag = Scenes::Current().AddChild("Lag").Add<LagSimulator>(true);

  std::vector<int> rates;
  for (int frame = 0; frame < 60 * 11; ++frame) {
    engine.Step();
    rates.push_back(Application::TargetFrameRate());
  }
  const auto stuttering = [&rates](int from, int to) {
    return std::all_of(rates.begin() + from, rates.begin() + to,
                       [](int rate) { return rate >= 10 && rate < 60; });
  };
  // At 60 steps a second, the first stutter runs from frame 300 to 330 and the next starts at 630.
  // The bounds stay a frame or more clear of these edges, so rounding of the time cannot fail
  // them.
  EXPECT_TRUE(std::all_of(rates.begin(), rates.begin() + 299, [](int rate) { return rate == 60; }));
  EXPECT_TRUE(stuttering(301, 329));
  EXPECT_EQ(rates[332], 60);
  EXPECT_TRUE(stuttering(632, 659));

  lag.isEnabled = false;
  engine.Step();
  EXPECT_EQ(Application::TargetFrameRate(), 60);
}

}  // namespace
}  // namespace purrlo::test
