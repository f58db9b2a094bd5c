/*
 * Follows the coin of ClaimCoinWithPosition by the clock, looking at the manager's child nodes and
 * at the callback at chosen moments. The call is made on the class and works through the manager
 * that the fixture spawned. When that node is gone the callback still has to run, since the caller
 * may be waiting for it to go on.
 */
#include <gmock/gmock.h>

#include "core/effects/effect_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::EffectManager;

class CoinFlight : public testing::Test {
 protected:
  int Icons() const {
    int icons = 0;
    for (const Node* child : manager.GetNode().Children()) icons += child->Name() == "Coin";
    return icons;
  }

  TestEngine engine;
  EffectManager& manager = Spawn(core::BuildEffectManager, Scenes::Current());
  int arrivals = 0;
};

TEST_F(CoinFlight, OneCoinFliesToItsTargetInOnePointTwoSeconds) {
  const Vec2 counter{500, 900};
  EffectManager::ClaimCoinWithPosition(
      counter, [this] { ++arrivals; }, 2, 0.3f, 5);
  engine.Wait(0.25);
  // One icon flies although the last argument is 5.
  EXPECT_EQ(Icons(), 1);
  EXPECT_TRUE(manager.GetNode().Find("Background")->IsActive());

  engine.Wait(0.5);
  EXPECT_EQ(Icons(), 1);
  const Node* icon = manager.GetNode().Find("Coin");
  EXPECT_GT(icon->Scale().x, 1);

  // At 1.1 seconds the coin already rests on its target, but the callback waits until 1.2, when
  // the icon and the background go as well.
  engine.Wait(0.35);
  EXPECT_THAT(icon->WorldPosition(), IsAt(counter.x, counter.y));
  EXPECT_EQ(arrivals, 0);

  engine.Wait(0.1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(Icons(), 0);
  EXPECT_FALSE(manager.GetNode().Find("Background")->IsActive());
}

TEST_F(CoinFlight, WithoutTheManagerTheCallbackRunsAtOnce) {
  manager.GetNode().Destroy();
  // The step lets the destruction take effect before the claim is made.
  engine.Step();
  EffectManager::ClaimCoinWithPosition(
      {0, 0}, [this] { ++arrivals; }, 2, 0.3f, 1);
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace purrlo::test
