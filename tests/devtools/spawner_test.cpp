// The developer's spawner makes a thing every three seconds, turned to face the viewer; the thing
// flies away along the depth until it meets a box there.

#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "devtools/spawning.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using devtools::Collectibles;
using devtools::DepthBox;
using devtools::Spawning;
using testing::DoubleNear;
using testing::FloatNear;
using testing::SizeIs;

constexpr double kFrame = 1.0 / 60;

class Spawner : public testing::Test {
 protected:
  Collectibles& BuildThing(Node& parent) {
    Node& node = parent.AddChild("Thing");
    auto& place = node.Add<DepthBox>(Vec2(1), 0.2f);
    place.turnAboutX = -90;
    made.push_back(&node);
    return node.Add<Collectibles>(place);
  }

  Spawning& AddSpawner(std::vector<Spawning::Template> templates) {
    return Spawn(
        [&templates](Node& parent) -> Spawning& {
          Node& node = parent.AddChild("Spawner");
          node.SetPosition({1, 2});
          return node.Add<Spawning>(std::move(templates));
        },
        Scenes::Current());
  }

  // Runs frames until a thing is made; the game seconds that it took, or none.
  std::optional<double> SecondsToNext() {
    const std::size_t before = made.size();
    const double start = Time::Now();
    if (!engine.WaitUntil([&] { return made.size() > before; }, 10)) return std::nullopt;
    return Time::Now() - start;
  }

  TestEngine engine;
  std::vector<Node*> made;
};

TEST_F(Spawner, MakesAThingInTheFirstFrameAfterThreeSecondsAndThenEveryThree) {
  AddSpawner({[this](Node& parent) -> Collectibles& { return BuildThing(parent); }});
  const std::optional<double> first = SecondsToNext();
  ASSERT_TRUE(first);
  EXPECT_GT(*first, 3);
  EXPECT_LE(*first, 3 + kFrame + 1e-4);

  const Node& thing = *made.back();
  EXPECT_EQ(thing.WorldPosition(), Vec2(1, 2));
  const DepthBox& place = *thing.Get<DepthBox>();
  EXPECT_EQ(place.turnAboutX, 0) << "faces the viewer";

  // The frame that passes the three seconds is not carried over.
  const std::optional<double> second = SecondsToNext();
  ASSERT_TRUE(second);
  EXPECT_THAT(*second, DoubleNear(3 + kFrame, kFrame));
}

TEST_F(Spawner, AThingFliesAwayAtThreeUnitsASecondUntilItMeetsABoxInDepth) {
  Node& wall = Scenes::Current().AddChild("Wall");
  wall.SetPosition({1, 2});
  wall.Add<DepthBox>(Vec2(3), 0.2f).z = -6;
  AddSpawner({[this](Node& parent) -> Collectibles& { return BuildThing(parent); }});
  ASSERT_TRUE(SecondsToNext());
  const Ref<Node> thing = *made.back();

  engine.Wait(1);
  ASSERT_TRUE(thing);
  EXPECT_THAT(thing->Get<DepthBox>()->z, FloatNear(-3, 3 * kFrame));
  EXPECT_LT(thing->Scale().x, 1) << "smaller far off";

  // It meets the wall when the two are a fifth of a unit apart, nearly two seconds on.
  engine.Wait(0.9);
  EXPECT_TRUE(thing);
  engine.Wait(0.1);
  EXPECT_FALSE(thing);
}

TEST_F(Spawner, MakesNothingWithoutTemplates) {
  AddSpawner({});
  engine.Wait(10);
  EXPECT_THAT(Scenes::Current().Children(), SizeIs(1)) << "the spawner alone";
}

}  // namespace
}  // namespace purrlo::test
