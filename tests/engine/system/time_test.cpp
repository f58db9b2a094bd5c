/*
 * Feeds invented frame lengths to the clock to compare smoothed with real time, and lets an engine
 * run at scale zero to see which clocks stop.
 */
#include "engine/system/time.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

TEST(Time, SmoothTimeHidesJitterPaysAHitchAtOnceAndNeverDrifts) {
  const TestEngine engine;
  Random random(3);
  double smoothSum = 0;
  double roughness = 0;
  double smoothRoughness = 0;
  for (int frame = 0; frame < 100'000; ++frame) {
    // The rate changes between 60 and 30 frames a second every 1000 frames, with one hitch of 0.25
    // seconds halfway through each stretch.
    const double period = frame / 1000 % 2 == 0 ? 1.0 / 60 : 1.0 / 30;
    const bool isHitch = frame % 1000 == 500;
    const double seconds = isHitch ? 0.25 : period + random.Between(-0.002f, 0.002f);
    Time::BeginFrame(seconds);

    smoothSum += Time::SmoothDelta();
    // Checked in every frame, with one period of leeway. At 1/60 that is far less than a hitch, so
    // its 0.25 seconds cannot be spread over later frames.
    ASSERT_NEAR(smoothSum, Time::Now(Clock::Real), period) << "frame " << frame;
    if (isHitch) continue;
    roughness += std::abs(seconds - period);
    smoothRoughness += std::abs(Time::SmoothDelta() - period);
  }
  EXPECT_LT(smoothRoughness, roughness / 2);
}

TEST(Time, APauseStopsGameTimeAlone) {
  TestEngine engine;
  engine.Wait(1);
  Time::SetScale(0);
  engine.Wait(1);

  EXPECT_NEAR(Time::Now(), 1, 1e-6);
  EXPECT_NEAR(Time::Now(Clock::Real), 2, 1e-6);
  EXPECT_EQ(Time::SmoothDelta(), 0);
}

}  // namespace
}  // namespace purrlo::test
