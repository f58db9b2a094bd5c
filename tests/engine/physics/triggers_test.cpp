/*
 * Moves small box colliders past a box trigger and compares the enter, stay and exit events with
 * what the motion should cause. Notes are children of a lane, so one move of the lane carries them
 * all. The trigger's listeners write to a diary, which Step() hands over and empties after each
 * frame. Contacts are judged along the way travelled within a frame, so most tests take one step
 * to settle the starting positions before they move anything.
 */
#include "engine/physics/triggers.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Mouth : public testing::Test {
 protected:
  Mouth() {
    // Looks onEnter up at each call, so a test can replace it after the listener is in place.
    mouth.OnEnter.Listen(mouth, [this](Node& other) { onEnter(other); });
    mouth.OnEnter.Listen(mouth, [this](Node& other) { diary.push_back("enter " + other.Name()); });
    mouth.OnStay.Listen(mouth, [this](Node& other) { diary.push_back("stay " + other.Name()); });
    mouth.OnExit.Listen(mouth, [this](Node& other) { diary.push_back("exit " + other.Name()); });
  }

  Node& AddNote(std::string name, Vec2 position) {
    Node& note = lane.AddChild(std::move(name));
    note.SetPosition(position);
    note.Add<BoxCollider>(Vec2(0.2f));
    return note;
  }

  std::vector<std::string> Step() {
    engine.Step();
    return std::exchange(diary, {});
  }

  // The diary and onEnter come before the engine and so outlive it, as the listeners use both. The
  // lane and the mouth come after it, because they are added to its current scene.
  std::vector<std::string> diary;
  std::function<void(Node&)> onEnter = [](Node&) {};
  TestEngine engine{{}, 15};
  Node& lane = Scenes::Current().AddChild("Lane");
  BoxTrigger& mouth = Scenes::Current().AddChild("Mouth").Add<BoxTrigger>(Vec2(0.4f));
};

TEST_F(Mouth, SeesANoteComeStayAndGo) {
  // The boxes touch within 0.4 / 2 + 0.2 / 2 = 0.3 of each other, so 0.35 is outside and 0.25
  // inside.
  Node& note = AddNote("a", {0, 0.35f});
  EXPECT_THAT(Step(), IsEmpty());
  note.SetPosition({0, 0.25f});
  EXPECT_THAT(Step(), ElementsAre("enter a"));
  EXPECT_THAT(Step(), ElementsAre("stay a"));
  note.SetPosition({0, -3});
  EXPECT_THAT(Step(), ElementsAre("exit a"));
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Mouth, MeetsNotesThatPassWithinOneFrameInTheOrderOfTheirArrival) {
  AddNote("second", {0, 3});
  AddNote("first", {0.25f, 1});
  AddNote("beside", {0.35f, 2});
  Step();

  // One frame's way at 60 units a second and 15 frames a second is 4 units. "first" goes from 1 to
  // -3 and "second" from 3 to -1, so neither ends a frame inside. "beside" passes at x = 0.35, out
  // of reach.
  lane.SetPosition({0, -60.f / 15});

  EXPECT_THAT(Step(), ElementsAre("enter first", "enter second"));
  EXPECT_THAT(Step(), ElementsAre("exit first", "exit second"));
}

TEST_F(Mouth, NoNoteReachesTheFloorUnseenAtSixtyUnitsASecond) {
  class Conveyor : public Component {
    void OnLateFrame() override {
      GetNode().SetPosition(GetNode().Position() - Vec2(0, 60 * Time::Delta()));
    }
    void OnFrame() override {
      // A note that falls from 2 to -2 in one frame is switched off in the next, so its passage
      // has to be noticed in between.
      for (Node* note : GetNode().Children()) note->SetActive(note->WorldPosition().y > -1.7f);
    }
  };
  lane.Add<Conveyor>();
  // The gap of 1.37 does not divide the 4 units of a frame, so the notes cross the mouth at many
  // different points of a frame.
  for (int i = 0; i < 40; ++i) AddNote("a", {0, 5 + 1.37f * i});

  engine.Wait(2);

  EXPECT_EQ(std::ranges::count(diary, "enter a"), 40);
  EXPECT_EQ(std::ranges::count(diary, "exit a"), 40);
}

TEST_F(Mouth, ItsOwnWayCountsButOnlyWhereBothWereAtTheSameMoment) {
  AddNote("met", {2, 2});
  AddNote("gone by then", {3.5f, 0.5f});
  Step();

  lane.SetPosition({0, -4});
  // Halfway through the frame the mouth and "met" are both at (2, 0). "gone by then" crosses the
  // mouth's height after an eighth of the frame, when the mouth is only at x = 0.5.
  mouth.GetNode().SetPosition({4, 0});

  EXPECT_THAT(Step(), ElementsAre("enter met"));
}

TEST_F(Mouth, AJumpOrAReturnFromAPoolIsNotAWay) {
  Node& jumper = AddNote("jumper", {0, -5});
  Node& pooled = AddNote("pooled", {0, -5});
  Step();

  Triggers::ForgetMotionBelow(jumper);
  pooled.SetActive(false);
  // Lifts both notes from -5 to 25, straight across the mouth, which would count as a passage if
  // their old positions were still remembered.
  lane.SetPosition({0, 30});
  pooled.SetActive(true);

  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Mouth, EveryWayOfEndingAContactEndsItOnceAndAfterItsEntry) {
  const std::function<void(Node&)> kEndings[] = {
      [](Node& note) { note.Get<BoxCollider>()->SetEnabled(false); },
      [](Node& note) { note.SetActive(false); },
      [](Node& note) { note.Destroy(); },
      [this](Node&) { mouth.SetEnabled(false); },
  };
  for (const auto& end : kEndings) {
    for (const bool isFromInside : {true, false}) {
      // The last ending switches the mouth off, so each round has to switch it on again.
      mouth.SetEnabled(true);
      const Ref<Node> note = AddNote("a", {0, 0});
      onEnter = isFromInside ? end : [](Node&) {};
      engine.Step();
      if (!isFromInside) end(*note);
      engine.Step();
      // Destroying a note whose contact is already over must not report a second exit.
      if (note) note->Destroy();
      EXPECT_THAT(Step(), ElementsAre("enter a", "exit a"));
    }
  }
}

}  // namespace
}  // namespace purrlo::test
