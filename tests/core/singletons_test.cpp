/*
 * Covers two ways to reach a single component. Singleton gives a pointer to the first copy, or
 * null when that is gone, and SingletonMono gives a reference and makes the component if the scene
 * has none.
 */
#include <gmock/gmock.h>

#include "core/singletons.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

class Guide : public core::Singleton<Guide> {};
class Helper : public core::SingletonMono<Helper> {};

TEST(Singletons, TheFirstCopyIsFoundAndLaterOnesStayUntilItGoes) {
  TestEngine engine;
  Node& first = Scenes::Current().AddChild("First");
  Guide& guide = first.Add<Guide>();
  Node& second = Scenes::Current().AddChild("Second");
  second.Add<Guide>();
  engine.Step();

  EXPECT_EQ(Guide::Instance(), &guide);
  EXPECT_FALSE(second.IsDestroyed());
  // The second Guide is still in the scene, but it does not take over: Instance becomes null.
  guide.GetNode().Destroy();
  engine.Step();
  EXPECT_EQ(Guide::Instance(), nullptr);
}

TEST(Singletons, OneMadeOnDemandIsFoundOrMadeOnceAndNamedAfterItsClass) {
  TestEngine engine;
  // Has to come before the first call of Instance, which would create the Helper; IsInstanceValid
  // only looks.
  EXPECT_FALSE(Helper::IsInstanceValid());
  Helper& made = Helper::Instance();
  EXPECT_EQ(made.GetNode().Name(), "[@Helper]");
  EXPECT_EQ(&Helper::Instance(), &made);
  EXPECT_TRUE(Helper::IsInstanceValid());
}

TEST(Singletons, OneAlreadyInTheSceneIsTheOneOnDemand) {
  TestEngine engine;
  Helper& placed = Scenes::Current().AddChild("Placed").Add<Helper>();
  engine.Step();
  EXPECT_EQ(&Helper::Instance(), &placed);
}

}  // namespace
}  // namespace purrlo::test
