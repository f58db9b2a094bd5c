/*
 * Adds steps to the home and building queues of QueueManager and checks which have started. A step
 * starts when it is first in its queue and stays there until OnFinish removes it and starts the
 * next one. The fixture's steps write down their names as they start.
 */
#include "core/queues/queue_manager.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::QueueAction;
using core::QueueManager;
using testing::ElementsAre;

class Queues : public testing::Test {
 protected:
  std::shared_ptr<QueueAction> Step(const std::string& name) {
    return std::make_shared<QueueAction>(name, [this, name] { started.push_back(name); });
  }

  TestEngine engine;
  std::vector<std::string> started;
};

TEST_F(Queues, AStepWaitsForTheOneBeforeItToFinish) {
  const auto a = Step("IntroduceSkins");
  const auto b = Step("ShowDailyReward");
  QueueManager::AddActionToQueue(a, true);
  QueueManager::AddActionToQueue(b, true);
  EXPECT_THAT(started, ElementsAre("IntroduceSkins"));

  a->OnFinish();
  EXPECT_THAT(started, ElementsAre("IntroduceSkins", "ShowDailyReward"));
  // The length counts the running step too, so it is 1 while b runs.
  EXPECT_EQ(QueueManager::HomeQueueLength(), 1);
  b->OnFinish();
  EXPECT_EQ(QueueManager::HomeQueueLength(), 0);
}

TEST_F(Queues, FinishingTwiceRemovesOnceAndForcingItLeavesTheRunningStepAlone) {
  const auto a = Step("IntroduceDecorations");
  const auto b = Step("IntroduceCharacterSlots");
  const auto c = Step("IntroduceBuildingReward");
  for (const auto& step : {a, b, c}) QueueManager::AddActionToBuildingQueue(step, true);
  a->OnFinish();
  // If this second call removed whatever stood first, b would be lost, c would start and the
  // length would be 1 instead of 2.
  a->OnFinish();
  EXPECT_THAT(started, ElementsAre("IntroduceDecorations", "IntroduceCharacterSlots"));
  EXPECT_EQ(QueueManager::BuildingQueueLength(), 2);

  a->ForceFinish();
  EXPECT_THAT(started, ElementsAre("IntroduceDecorations", "IntroduceCharacterSlots"));
  EXPECT_EQ(QueueManager::BuildingQueueLength(), 2);
  EXPECT_FALSE(b->IsFinished());
  EXPECT_EQ(QueueManager::HomeQueueLength(), 0) << "the two queues are apart";
}

}  // namespace
}  // namespace purrlo::test
