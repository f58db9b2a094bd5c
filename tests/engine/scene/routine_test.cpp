/*
 * Runs coroutines on a component and checks in which frame each wait ends and what stops a routine
 * for good. StartRoutine() runs the body at once up to its first wait, and the engine's steps
 * resume it from there. A routine lives with its host's node, and a routine awaited by another
 * hands control back when it ends.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using testing::ElementsAre;

class Waiting : public testing::Test {
 protected:
  // Takes its parameters by value, as the coroutine goes on long after the caller's temporaries
  // are gone.
  Routine Await(Wait wait, std::string what) {
    co_await wait;
    diary.push_back(fmt::format("{} {}", what, Time::Frame()));
  }

  Routine CountFrames(int& count, std::function<void()> each) {
    while (true) {
      // Counts before the callback and before the first wait, so the count is 1 when
      // StartRoutine() returns and the callback sees the current number.
      ++count;
      if (each) each();
      co_await NextFrame();
    }
  }

  Routine Outer(std::function<void()> atEndOfInner) {
    co_await Inner(atEndOfInner);
    diary.emplace_back("outer goes on");
  }

  Routine Inner(std::function<void()> atEnd) {
    // Forty characters are too long for the usual inline buffer of a string, so the argument owns
    // heap memory that must last through the wait.
    co_await Await(Seconds(0.1), std::string(40, 'x'));
    atEnd();
  }

  std::vector<std::string> diary;
  TestEngine engine;
  Node& node = Scenes::Current().AddChild("Host");
  Component& host = node.Add<Component>();
};

TEST_F(Waiting, EachWaitEndsInItsOwnFrame) {
  Time::SetScale(0.5f);
  host.StartRoutine(Await(Seconds(0.5), "game"));
  host.StartRoutine(Await(RealSeconds(0.5), "real"));
  host.StartRoutine(Await(EndOfFrame(), "end"));
  host.StartRoutine(Await(NextFrame(), "next"));

  engine.Wait(2);

  // At 60 frames a second and half speed, half a game second takes 60 frames and half a real one
  // 30. EndOfFrame() comes after NextFrame() within frame 1, although it was started first.
  EXPECT_THAT(diary, ElementsAre("next 1", "end 1", "real 30", "game 60"));
}

TEST_F(Waiting, StartsAtOnceAndStopsForGoodWithItsNode) {
  int count = 0;
  const RunningRoutine running = host.StartRoutine(CountFrames(count, nullptr));
  EXPECT_EQ(count, 1);
  host.SetEnabled(false);
  engine.Step();
  EXPECT_EQ(count, 2) << "only the node's activity matters";

  node.SetActive(false);
  // Started on an inactive node, this one never runs, and activating the node again does not
  // revive the earlier one. Either would raise the count to 3.
  host.StartRoutine(CountFrames(count, nullptr));
  node.SetActive(true);
  engine.Step();

  EXPECT_EQ(count, 2);
  EXPECT_FALSE(running.IsRunning());
}

TEST_F(Waiting, MayStopItselfOrDestroyItsNodeFromInside) {
  int stopped = 0;
  int destroyed = 0;
  RunningRoutine running;
  // The first call happens inside StartRoutine(), before `running` is assigned, so it stops
  // nothing. The second one does, hence the count of 2.
  running = host.StartRoutine(CountFrames(stopped, [&] { running.Stop(); }));
  host.StartRoutine(CountFrames(destroyed, [&] {
    if (destroyed == 3) node.Destroy();
  }));

  engine.Wait(1);

  EXPECT_EQ(stopped, 2);
  EXPECT_EQ(destroyed, 3);
}

TEST_F(Waiting, OneThatThrowsIsOver) {
  int count = 0;
  const auto fail = [] { throw std::runtime_error("no such sprite"); };
  EXPECT_THROW(host.StartRoutine(CountFrames(count, fail)), std::runtime_error);
  engine.Step();
  EXPECT_EQ(count, 1);
}

TEST_F(Waiting, GoesOnAfterAnAwaitedOneUnlessThatStoppedIt) {
  host.StartRoutine(Outer([] {}));
  engine.Wait(0.1);
  EXPECT_EQ(diary.back(), "outer goes on");

  // The inner routine stops everything on the host just before it ends, so the outer one must not
  // be resumed.
  host.StartRoutine(Outer([&] { host.StopRoutines(); }));
  engine.Wait(1);
  EXPECT_EQ(std::ranges::count(diary, "outer goes on"), 1);
}

}  // namespace
}  // namespace purrlo::test
