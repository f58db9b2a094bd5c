/*
 * Follows a food item from its pool to a bite or the floor and back. Items are taken with Get and
 * InitNote, a bite comes in through OnCollidingWithCat, and the results are read from score,
 * released and atFloor, which the base fixture's listeners fill. No song is started: FallingItems
 * goes no further than ActionPhase, and a test that needs play calls StartPlaying itself.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "falling_food.h"
#include "notes/items/eatable_move.h"
#include "notes/spawner/last_note_hit_signifier.h"

namespace purrlo::test {
namespace {

using core::GameState;
using notes::EatableObject;
using notes::ShortNote;

class FallingItems : public FallingFood {
 protected:
  FallingItems() {
    mouth = &world->AddChild("Mouth").Add<SpriteView>(Sprite("props/star"));
    states->ChangeToHome(false);
    game.Wait(0.55);
  }

  SpriteView* mouth = nullptr;
};

TEST_F(FallingItems, AnItemPastTheFloorLineIsReportedOnceAndOnlyWhilePlayOrAMissGoesOn) {
  ASSERT_EQ(states->GAMESTATE(), GameState::ActionPhase);
  ShortNote& note = TakeShort(Note(0, 5000), {0, EatableObject::kFloorLineY});
  game.Step();
  EXPECT_FALSE(note.FloorHit()) << "the line itself is not past it";

  // Outside play the item is marked, and that is all; enabling it again while active changes
  // nothing.
  note.GetNode().SetWorldPosition({0, EatableObject::kFloorLineY - 0.01f});
  game.Step();
  EXPECT_TRUE(note.FloorHit());
  note.Enable();
  // The mark set before play still stands once play starts, so the item is not reported late.
  states->StartPlaying({});
  game.Step();
  EXPECT_TRUE(atFloor.empty());

  // Only a disable and an enable watch it afresh.
  note.Disable();
  note.Enable();
  // Two frames, so that a second report of the same item would show.
  game.Step();
  game.Step();
  EXPECT_THAT(atFloor, testing::ElementsAre(&note));
}

TEST_F(FallingItems, ABittenNoteScoresAndGoesHomeWhileTheMarkedOneEndsTheSongOnceAndStays) {
  int songEnds = 0;
  notes::LastNoteHitSignifier::OnLastNoteHitSignifierComponentHitCat.Listen(
      listening, [&songEnds] { ++songEnds; });
  ShortNote& plain = TakeShort(Note(3, 5000), {0, 2});
  ShortNote& marked = TakeShort(Note(4, 5500), {1, 2});
  marked.GetNode().Add<notes::LastNoteHitSignifier>();
  game.Step();

  plain.OnCollidingWithCat(*mouth);
  EXPECT_EQ(score, 1);
  EXPECT_THAT(released, testing::ElementsAre(3));
  EXPECT_EQ(plain.GetNode().Parent(), &engine->shortNotePool.GetNode());
  EXPECT_GT(plain.GetNode().WorldPosition().y, 9000);

  marked.OnCollidingWithCat(*mouth);
  EXPECT_EQ(songEnds, 1);
  EXPECT_FALSE(marked.IsActiveNote());
  EXPECT_THAT(released, testing::ElementsAre(3)) << "the marked note stays, disabled";
  EXPECT_FALSE(marked.EndSong()) << "a marker signals once";

  // Once it leaves play it loses its marker, so that its next life never ends a song.
  marked.TryRelease();
  game.Step();
  EXPECT_EQ(marked.GetNode().Get<notes::LastNoteHitSignifier>(), nullptr);
  EXPECT_FALSE(marked.EndSong());
}

// A short note whose sprite is hidden a while after the bite.
ShortNote& BuildSlowNote(Node& parent) {
  // The collider and the sprite are handed to ShortNote by address, so they are added first, and
  // they belong to the note's own node and its child. The 0.5 s delay leaves a hide pending after
  // a bite.
  Node& node = parent.AddChild("Slow Note");
  node.SetTag(EatableObject::kTag);
  auto& collider = node.Add<BoxCollider>();
  auto& sprite = node.AddChild("Sprite").Add<SpriteView>();
  node.Add<notes::EatableMove>();
  return node.Add<ShortNote>(ShortNote::Parts{
      .item = {.noteSprite = &sprite, .foodCollider = &collider, .delayUntilHitEffect = 0.5f}});
}

TEST_F(FallingItems, ANoteTakenAgainCarriesNoHideOrRewindOfItsLastLife) {
  // The lambda spells out its return type because a deduced one would drop the reference and
  // return the pool by value.
  auto& pool = Spawn(
      [this](Node& parent) -> notes::ShortNotePool& {
        return parent.AddChild("SlowPool")
            .Add<notes::ShortNotePool>(BuildSlowNote, engine->collection.GetNode());
      },
      *world);
  ShortNote& first = pool.Get({0, 3});
  first.InitNote(Note(0, 5000), core::CatIndex::Left);
  first.OnCollidingWithCat(*mouth);
  ShortNote& again = pool.Get({0, 3});
  // The test means something only if the pool hands out the same object again; another note would
  // carry nothing over.
  ASSERT_EQ(&again, &first);
  again.InitNote(Note(1, 6000), core::CatIndex::Left);
  again.Move()->StartRewinding(0.5f, 0, kSyncBarY, 6.5f, 0);
  again.TryRelease();
  ShortNote& third = pool.Get({0, 3});
  ASSERT_EQ(&third, &first);
  third.InitNote(Note(2, 7000), core::CatIndex::Left);

  // One second outlasts both the 0.5 s hide and the 0.5 s rewind. A leftover hide would show as an
  // inactive sprite, a leftover rewind as a height other than 3.
  game.Wait(1);
  EXPECT_TRUE(third.NoteSprite()->GetNode().IsActive());
  EXPECT_FLOAT_EQ(third.GetNode().WorldPosition().y, 3);
  EXPECT_FALSE(third.Move()->IsRewinding());
}

}  // namespace
}  // namespace purrlo::test
