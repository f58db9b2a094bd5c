/*
 * Counts the ticks that CountdownManager hands its listeners, to pin down when they come and who
 * gets them. The manager is reached through static calls, so each test makes its own engine first.
 */
#include "meta/daily_reward/countdown_manager.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/system/time.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using meta::CountdownManager;

// Counts before running the hook, so a listener that removes itself there still has that tick
// counted.
struct Counter : meta::CountdownListener {
  void OnTick() override {
    ++ticks;
    if (onTick) onTick();
  }

  int ticks = 0;
  std::function<void()> onTick;
};

TEST(CountdownManager, TicksAtOnceAndThenEverySecondOfRealTimeInOneChain) {
  TestEngine engine;
  Counter counter;
  CountdownManager::AddListener(counter);
  CountdownManager::AddListener(counter);
  CountdownManager::StartCounting();
  CountdownManager::StartCounting();
  EXPECT_EQ(counter.ticks, 1);

  engine.Wait(2.05);
  // The tick at the start and those at 1 and 2 seconds make 3; a double entry or a second chain
  // would give more.
  EXPECT_EQ(counter.ticks, 3);
  // A pause stops game time, and not the countdown.
  Time::SetScale(0);
  engine.Wait(2);
  EXPECT_EQ(counter.ticks, 5);

  CountdownManager::StopCounting();
  engine.Wait(2);
  EXPECT_EQ(counter.ticks, 5);
}

TEST(CountdownManager, AListenerMayChangeTheListDuringItsOwnTick) {
  TestEngine engine;
  Counter first;
  Counter second;
  Counter latecomer;
  first.onTick = [&] {
    CountdownManager::RemoveListener(first);
    CountdownManager::AddListener(latecomer);
  };
  CountdownManager::AddListener(first);
  CountdownManager::AddListener(second);
  CountdownManager::StartCounting();
  // The second moved into the first one's place and was passed over; the latecomer was ticked.
  EXPECT_EQ(second.ticks, 0);
  EXPECT_EQ(latecomer.ticks, 1);

  // The list now holds second and latecomer, so the next tick reaches both and first stays at 1.
  engine.Wait(1.05);
  EXPECT_EQ(first.ticks, 1);
  EXPECT_EQ(second.ticks, 1);
  EXPECT_EQ(latecomer.ticks, 2);
}

TEST(CountdownManager, KeepsTickingWithNobodyListening) {
  TestEngine engine;
  CountdownManager::StartCounting();
  engine.Wait(3.05);
  Counter counter;
  CountdownManager::AddListener(counter);
  // Joining brings no tick of its own: the one counted falls at 4 seconds, within the wait from
  // 3.05 to 4.05.
  engine.Wait(1);
  EXPECT_EQ(counter.ticks, 1);
  CountdownManager::RemoveListener(counter);
}

}  // namespace
}  // namespace purrlo::test
