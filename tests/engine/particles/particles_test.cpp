/*
 * Plays small effects from a JSON file that the fixture writes, and counts the quads of the last
 * frame to learn how many particles are alive. An effect that has run out takes its node along,
 * which turns the test's Ref false.
 */
#include "engine/particles/particles.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/system/resources.h"
#include "support/test_assets.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

class Effects : public testing::Test {
 protected:
  Effects() {
    assets.Write("effects/test.json", R"({
      "shot": [{"sprites": ["ui/paw"], "burst": 3, "direction": 90, "spread": 0, "speed": 200,
                "gravity": 800, "life": 0.6}],
      "stream": [{"sprites": ["ui/paw"], "rate": 20, "life": 0.52, "fadeOut": 0}],
      "mistyped": [{"sprites": ["ui/paw"], "brust": 3}]
    })");
  }

  Ref<Particles> Add(std::string_view effect) {
    return Scenes::Current().AddChild("Effect").Add<Particles>(
        ParticleEffect::Load(effect), Particles::Options{.destroysNode = true});
  }
  // Four vertices make one quad. Everything drawn counts, so a test must show nothing but its
  // effect.
  std::size_t Shown() const { return engine.LastFrame().Vertices().size() / 4; }

  TestAssets assets;
  TestEngine engine{assets.Setup()};
};

TEST_F(Effects, ABurstFliesFallsAndRemovesItself) {
  const Ref<Particles> shot = Add("test/shot");
  engine.Wait(0.5);

  ASSERT_EQ(Shown(), 3u);
  const auto& corners = engine.LastFrame().Vertices();
  // After half a second the rise of 200 * 0.5 = 100 and the fall of 800 * 0.5 * 0.5 / 2 = 100
  // cancel out.
  const Vec2 middle = (corners[0].position + corners[2].position) / 2.f;
  EXPECT_NEAR(middle.x, 270 + 50, 0.1);
  EXPECT_NEAR(middle.y, 480 + 50, 0.1);

  engine.Wait(0.2);
  EXPECT_FALSE(shot);
}

TEST_F(Effects, AStreamKeepsItsRateThroughAStallAndRunsOutOnceStopped) {
  const Ref<Particles> stream = Add("test/stream");
  engine.Wait(2);
  // Rate times life is 20 * 0.52 = 10.4, so 10 or 11 are alive at any moment.
  EXPECT_NEAR(Shown(), 10.5, 0.5);
  engine.Stall(3);
  EXPECT_NEAR(Shown(), 10.5, 0.5);

  stream->Stop();
  engine.Wait(0.25);
  // Those younger than 0.27 at the stop are left: 20 * 0.27 = 5.4, so 5 or 6.
  EXPECT_NEAR(Shown(), 5.5, 0.5);
  engine.Wait(0.3);
  EXPECT_FALSE(stream);
}

TEST_F(Effects, AMistypedFieldOrNameIsRefused) {
  EXPECT_THROW(ParticleEffect::Load("test/mistyped"), AssetError);
  EXPECT_THROW(ParticleEffect::Load("test/absent"), AssetError);
}

}  // namespace
}  // namespace purrlo::test
