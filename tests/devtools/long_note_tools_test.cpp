// A long note of the developer's falls past the stopwatch bar at the note speed, outside any
// song: the bar times how long it stays on it, stands still in a pause, and starts again for a
// note that comes while it runs.

#include <gmock/gmock.h>

#include <string>

#include "devtools/long_note_generator.h"
#include "devtools/long_note_test_bar.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "notes/items/eatable_object.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using devtools::LongNoteGenerator;
using devtools::LongNoteTestBar;
using testing::Contains;
using testing::FloatNear;

// The stored note speed that a new player has, in world units a second.
constexpr float kNoteSpeed = 6.5f;
// Two frames, in seconds.
constexpr float kFrames = 2.f / 60;

class LongNoteTools : public testing::Test {
 protected:
  ~LongNoteTools() override { Time::SetScale(1); }

  // A generator whose note, `length` units long, has its foot `height` units above the bar.
  static Node& Drop(float length, float height) {
    return Spawn(
        [length, height](Node& parent) -> Node& {
          Node& generator = parent.AddChild("Generator");
          generator.SetPosition({0, height});
          generator.Add<LongNoteGenerator>([length](Node& at) -> Node& {
            Node& note = at.AddChild("Note");
            note.SetTag(notes::EatableObject::kTag);
            note.Add<BoxCollider>(Vec2(0.5f, length), Vec2(0, length / 2));
            return note;
          });
          return generator;
        },
        Scenes::Current());
  }

  static LongNoteTestBar& AddBar() {
    return Spawn(
        [](Node& parent) -> LongNoteTestBar& {
          Node& node = parent.AddChild("Bar");
          auto& trigger = node.Add<BoxTrigger>(Vec2(2, 0.1f));
          Label& text = node.AddChild("Time").Add<Label>("0", TextStyle{});
          return node.Add<LongNoteTestBar>(trigger, text);
        },
        Scenes::Current());
  }

  TestEngine engine;
  LongNoteTestBar& bar = AddBar();
};

TEST_F(LongNoteTools, ANoteOfOneSecondStaysOnTheBarForASecondAtTheNoteSpeed) {
  Node& generator = Drop(kNoteSpeed, 1);
  engine.Wait(0.5);
  EXPECT_THAT(generator.WorldPosition().y, FloatNear(1 - kNoteSpeed / 2, kNoteSpeed * kFrames));
  EXPECT_TRUE(bar.IsCounting());
  EXPECT_EQ(bar.GetNode().Find("Time")->Get<Label>()->Text(),
            fmt::format("{}", bar.TimeSinceCounting()));

  ASSERT_TRUE(engine.WaitUntil([this] { return !bar.IsCounting(); }, 2));
  EXPECT_THAT(engine.LogLines(), Contains("start counting"));
  // Its foot reached the bar a sixth of a second in; its top and the bar's thickness are gone
  // after one more second and a little.
  const float measured = std::stof(engine.LogLines().back());
  EXPECT_THAT(measured, FloatNear((kNoteSpeed + 0.1f) / kNoteSpeed, kFrames));
  EXPECT_EQ(bar.TimeSinceCounting(), 0);
}

TEST_F(LongNoteTools, APauseStopsTheNoteAndTheStopwatch) {
  Node& generator = Drop(kNoteSpeed, 0.5f);
  engine.Wait(0.3);
  ASSERT_TRUE(bar.IsCounting());
  Time::SetScale(0);
  const float height = generator.WorldPosition().y;
  const float counted = bar.TimeSinceCounting();
  engine.Wait(1);
  EXPECT_EQ(generator.WorldPosition().y, height);
  EXPECT_EQ(bar.TimeSinceCounting(), counted);
  EXPECT_TRUE(bar.IsCounting());
}

TEST_F(LongNoteTools, ASecondNoteStartsTheStopwatchAgainAndTheFirstToLeaveStopsIt) {
  // The first arrives at once and lasts a second; the second, twice as long, half a second later.
  Drop(kNoteSpeed, 0.1f);
  Drop(2 * kNoteSpeed, 0.1f + kNoteSpeed / 2);
  engine.Wait(0.6);
  ASSERT_TRUE(bar.IsCounting());
  EXPECT_LT(bar.TimeSinceCounting(), 0.1f);

  ASSERT_TRUE(engine.WaitUntil([this] { return !bar.IsCounting(); }, 2));
  EXPECT_THAT(std::stof(engine.LogLines().back()), FloatNear(0.5f, 2 * kFrames));
  engine.Wait(0.5);
  EXPECT_FALSE(bar.IsCounting()) << "while the second is still on the bar";
}

}  // namespace
}  // namespace purrlo::test
