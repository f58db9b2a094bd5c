#include "gameplay/cats/eating_trigger_links.h"

#include <gmock/gmock.h>

#include "gameplay/cats/cat_fixture.h"

namespace purrlo::test {
namespace {

using gameplay::EatenNote;

// What a cat's two eating triggers tell, with notes that are only their index.
struct Mouth : Component {
  Event<int> onCatEatingShortNoteLogicEvent;
  Event<int, int> onCatEatingLongNoteStart;
  Event<int> onCatExitCollision;
};
struct LookAhead : Component {
  Event<int> onCatEatingShortNoteAnimEvent;
  Event<int> onCatStartEatingLongNoteAnimEvent;
  Event<int> onCatExitCollisionAnimEvent;
};

EatenNote Describe(int index) {
  // Notes from 100 up are long, and known by their index.
  if (index < 100) return {.index = index};
  return {.kind = EatenNote::Kind::Long, .index = index, .objectId = index};
}

using EatingTriggers = GameplayCat;

TEST_F(EatingTriggers, TheBodyHearsBothTriggersWhileItIsShown) {
  Mouth& mouth = cat->Add<Mouth>();
  LookAhead& lookAhead = cat->Add<LookAhead>();
  gameplay::ConnectToEatingTriggers(*body, mouth, lookAhead, Describe);
  Play();

  lookAhead.onCatEatingShortNoteAnimEvent.Raise(1);
  EXPECT_EQ(Body(), "bite");
  // The mouth's start event passes the note and its object id, which are the same number here so
  // that the exit of 100 matches its start.
  mouth.onCatEatingLongNoteStart.Raise(100, 100);
  EXPECT_EQ(Body(), "long_bite_begin");
  mouth.onCatExitCollision.Raise(100);
  EXPECT_EQ(Body(), "long_bite_end");
  lookAhead.onCatStartEatingLongNoteAnimEvent.Raise(101);
  lookAhead.onCatExitCollisionAnimEvent.Raise(101);
  EXPECT_EQ(Body(), "long_bite_end");
  EXPECT_FALSE(Animation().IsEatingLongNote());

  // A report raised while the animation's node is off is dropped and not remembered: the same
  // index 2 still causes a bite once the node is on again.
  Animation().GetNode().SetActive(false);
  mouth.onCatEatingShortNoteLogicEvent.Raise(2);
  Animation().GetNode().SetActive(true);
  EXPECT_EQ(Body(), "long_bite_end");
  mouth.onCatEatingShortNoteLogicEvent.Raise(2);
  EXPECT_EQ(Body(), "bite");
}

}  // namespace
}  // namespace purrlo::test
