/*
 * Drops short and heavy notes on the floor to check which broken sprite each leaves, then checks
 * how the note pool reuses and gives up its notes. The floor tests share one helper that places a
 * note under the line, reports the collision and reads the effect left in the world. The theme is
 * changed between drops to show that later breaks follow it.
 */
#include <gmock/gmock.h>

#include "core/records/note_theme_so.h"
#include "falling_food.h"

namespace purrlo::test {
namespace {

using notes::ShortNote;

class TheFloor : public FallingFood {
 protected:
  TheFloor() {
    states->ChangeToHome(false);
    game.Wait(0.55);
    states->StartPlaying({});
  }

  // Drops a note just past the floor line, and tells what it left there.
  std::string Drop(const core::NoteRef& note, bool isHeavy) {
    ShortNote& item = TakeShort(note, {1.5f, 0}, isHeavy);
    game.Step();
    item.GetNode().SetWorldPosition({1.5f, notes::VFXFloor::contactPointY - 0.2f});
    game.Step();
    // The collision is reported by hand, with the note 0.2 under the line; the effect must still
    // appear on the line itself.
    item.OnCollidingWithFLoor();
    Node* broken = world->Find("Broken Food");
    // An empty name makes the caller's comparison fail instead of reading through a null node.
    if (broken == nullptr) return "";
    EXPECT_THAT(broken->WorldPosition(), testing::Eq(Vec2(1.5f, notes::VFXFloor::contactPointY)));
    std::string name = broken->Get<SpriteView>()->sprite.Name();
    // The effect outlives this call, so it is renamed; otherwise the next drop would find this one
    // again.
    broken->SetName("Seen");
    return name;
  }
};

TEST_F(TheFloor, ShortAndHeavyNotesBreakFromTheirColoursGroupAndTheFoodOfTheMoment) {
  EXPECT_EQ(Drop(Note(0, 60000, kLeftLane), false), "food/ice_cream/broken_short_brown");
  EXPECT_EQ(Drop(Note(1, 61000, kLeftLane, kHeavyVelocity), true),
            "food/ice_cream/broken_heavy_brown");
  EXPECT_EQ(Drop(Note(2, 62000, kRightLane, kHeavyVelocity), true),
            "food/ice_cream/broken_heavy_pink");
  engine->tunables.DefaultTheme = core::NoteThemeSO::Packaged("Donut");
  EXPECT_EQ(Drop(Note(3, 63000, kLeftLane), false), "food/donut/broken_short_brown");
  EXPECT_EQ(atFloor.size(), 4u);
}

TEST_F(FallingFood, APoolMakesANoteOnlyWhenItHasNoneAndGivesThemAllUpOnHome) {
  ShortNote& first = TakeShort(Note(0, 5000), {0, 5});
  first.TryRelease();
  ShortNote& again = TakeShort(Note(1, 6000), {0, 5});
  // The same object comes back with a new record, so a reference kept from an earlier life now
  // shows the later note.
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(engine->shortNotePool.CreatedCount(), 1);
  EXPECT_EQ(again.NoteSprite()->sprite.Name(), "food/ice_cream/short_brown");
  ShortNote& heavy = TakeShort(Note(2, 7000, kLeftLane, kHeavyVelocity), {0, 5}, true);
  EXPECT_EQ(heavy.NoteSprite()->sprite.Name(), "food/ice_cream/heavy_brown");

  // A second release of one life, as when the cats let go of a note already cleared, is ignored.
  released.clear();
  again.TryRelease();
  again.TryRelease();
  EXPECT_EQ(released, std::vector<int>{1});
  states->ChangeToHome(false);
  game.Step();
  EXPECT_TRUE(engine->shortNotePool.GetNode().Children().empty());
  TakeShort(Note(3, 8000), {0, 5});
  // The count covers the pool's whole life: one note before Home and one after. The heavy note
  // taken in between is not part of it.
  EXPECT_EQ(engine->shortNotePool.CreatedCount(), 2);
}

}  // namespace
}  // namespace purrlo::test
