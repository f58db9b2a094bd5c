/*
 * Checks when food that meets a cat's mouth counts as eaten, in a scene with both cats and the
 * world's notes. Tests place stars, short notes or long notes at a mouth and step the game. The
 * fixture collects the index of each eaten note and counts song ends from two static events. Other
 * results come from the eating components and the manager's durations, which hold a long note's
 * length while it is being eaten.
 */
#include <gmock/gmock.h>

#include "gameplay/bonus/bonus_templates.h"
#include "gameplay/bonus/eatable_star.h"
#include "gameplay/eating/cat_body_anim_collision.h"
#include "gameplay/eating/cat_body_logic_collision.h"
#include "gameplay/world/world_fixture.h"
#include "notes/items/long_note.h"
#include "notes/song/song_player.h"
#include "notes/spawner/last_note_hit_signifier.h"

namespace purrlo::test {
namespace {

using core::CatIndex;
using gameplay::CatBodyLogicCollision;
using notes::LastNoteHitSignifier;

// Food that stands at a mouth, whose band leads by a frame's fall, meets it at once.
constexpr float kAtTheMouth = 0;

class CatEating : public GameplayScene {
 protected:
  CatEating() {
    // The events are static while the lambdas hold this fixture, so both are registered under a
    // scope that the fixture owns.
    CatBodyLogicCollision::OnCatEatANote.Listen(
        listening, [this](const core::NoteData& note) { eaten.push_back(note.index); });
    LastNoteHitSignifier::OnLastNoteHitSignifierComponentHitCat.Listen(listening,
                                                                       [this] { ++songEnds; });
  }

  gameplay::EatableStar& StarOver(bool isLeft, CatIndex side, int index) {
    gameplay::EatableStar& star = gameplay::BuildEatableStar(world->notes.collection.GetNode());
    star.GetNode().SetWorldPosition(Mouth(isLeft) + Vec2(0, kAtTheMouth));
    star.InitNote(Note(index, 1000), side);
    return star;
  }

  notes::LongNote& LongNoteOver(bool isLeft, float above, double durationMs) {
    // The note data is copied so that label and velocity can be set before the pool hands out the
    // note.
    auto note = std::make_shared<core::NoteData>(*Note(1, 60000, durationMs));
    note->noteLabel = isLeft ? "F8" : "C8";
    note->velocity = 80;
    return world->notes.longNotePool.Get(Mouth(isLeft) + Vec2(0, above), note);
  }

  Scope listening;
  std::vector<int> eaten;
  int songEnds = 0;
};

TEST_F(CatEating, AStarIsEatenOnlyByTheCatOfItsSideOrByEitherWhenItHasNone) {
  struct Case {
    bool atLeftCat;
    CatIndex side;
    bool isEaten;
  };
  const std::vector<Case> cases{{true, CatIndex::Right, false},
                                {true, CatIndex::Left, true},
                                {true, CatIndex::None, true},
                                {false, CatIndex::Right, true},
                                {false, CatIndex::Left, false}};
  Play();
  // An eaten star is released, and may be gone.
  std::vector<Ref<gameplay::EatableStar>> stars;
  // The note's index is the case's position, so the eaten indices can be compared with the cases
  // directly: 1, 2 and 3 are expected.
  for (int i = 0; const Case& each : cases)
    stars.emplace_back(StarOver(each.atLeftCat, each.side, i++));
  game.Step();

  std::vector<int> expected;
  for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
    // An empty reference means the star was released after being eaten, so it counts as eaten and
    // must be tested before the star is asked.
    const bool isEaten = !stars[i] || stars[i]->IsEaten();
    EXPECT_EQ(isEaten, cases[i].isEaten) << i;
    if (cases[i].isEaten) expected.push_back(i);
  }
  EXPECT_THAT(eaten, testing::UnorderedElementsAreArray(expected));
}

TEST_F(CatEating, ACatReachesTheFoodOfItsOwnLaneButNotOfTheNextOne) {
  Play();
  // World units aside: within its lane, either way, and the next lanes, 0.95 away.
  const std::vector<float> asides{0.45f, -0.45f, 0.95f, -0.95f};
  // Indices 0 and 1 are the two offsets of 0.45 within the lane; 2 and 3 lie in the lanes beside
  // it and must not appear.
  for (int i = 0; const float aside : asides)
    ShortNoteOver(true, kAtTheMouth, Note(i++, 1000), aside);
  game.Step();
  EXPECT_THAT(eaten, testing::UnorderedElementsAre(0, 1));
}

TEST_F(CatEating, NothingIsEatenOutOfPlayNorDuringARewindUntilJustAfterIt) {
  Play();
  // State changes are refused for a short while after some states, so the lock is waited out
  // before the miss.
  game.Wait(core::StatesManager::kStateLockedSeconds + 0.05);
  ASSERT_TRUE(states->ChangeToMissed());
  notes::ShortNote& missed = ShortNoteOver(true, kAtTheMouth, Note(1, 1000));
  game.Step();
  EXPECT_TRUE(eaten.empty());
  EXPECT_TRUE(missed.IsActiveNote());

  // The song moves back by a second.
  notes::SongPlayer::OnRewindStarted.Raise(1.0f, 4.0f);
  const CatBodyLogicCollision& mouth = Cat(true).eating.logic;
  // The check is still off at 1.05 seconds and on again at 1.15, so it returns a little after the
  // one-second rewind, although the state is still Missed.
  game.Wait(1.05);
  EXPECT_FALSE(mouth.IsCheckingEating());
  game.Wait(0.1);
  EXPECT_TRUE(mouth.IsCheckingEating()) << "on again, whatever the state";
  EXPECT_EQ(states->GAMESTATE(), GameState::Missed);
}

TEST_F(CatEating, EatingTheMarkedShortNoteEndsTheSongButAMarkedLongNoteDoesNotAsItIsBitten) {
  Play();
  notes::LongNote& held = LongNoteOver(true, kAtTheMouth, 1000);
  // The marker alone does not end the song: biting the long note records index 1 but leaves the
  // count at 0. The marked short note below raises it to 1.
  held.GetNode().Add<LastNoteHitSignifier>();
  game.Step();
  EXPECT_THAT(eaten, testing::ElementsAre(1));
  EXPECT_EQ(songEnds, 0);

  notes::ShortNote& last = ShortNoteOver(false, kAtTheMouth, Note(2, 5000));
  last.GetNode().Add<LastNoteHitSignifier>();
  game.Step();
  EXPECT_THAT(eaten, testing::ElementsAre(1, 2));
  EXPECT_EQ(songEnds, 1);
}

TEST_F(CatEating,
       ALongBitesEndIsAskedForOnceAsTheNotesTopNearsTheMouthAndItsLengthIsKnownMeanwhile) {
  Play();
  CatBodyLogicCollision& mouth = Cat(true).eating.logic;
  std::vector<bool> stillEating;
  // Each exit event records whether the note was still touching the cat. A single true therefore
  // shows both that the end was reported once and that it came before the note had left.
  mouth.onCatExitCollision.Listen(listening, [&stillEating](notes::EatableObject& note) {
    stillEating.push_back(static_cast<notes::LongNote&>(note).IsHittingCat());
  });
  notes::LongNote& held = LongNoteOver(true, 0.2f, 500);
  game.WaitUntil([&mouth] { return mouth.IsEatingLongNote(); }, 1);
  // One duration is in milliseconds and the other in seconds, so the same note gives 500 and 0.5.
  EXPECT_DOUBLE_EQ(Manager().GetLeftCatEatingNoteDurationMS(), 500);
  EXPECT_FLOAT_EQ(Manager().GetLongestEatingNoteDurationSeconds(), 0.5f);

  // Waiting until even the top of the note is below -4 leaves time for a second exit event to show
  // up in the list.
  game.WaitUntil([&held] { return held.GetColliderBound().max.y < -4; }, 3);
  EXPECT_THAT(stillEating, testing::ElementsAre(true));
  EXPECT_FALSE(mouth.IsEatingLongNote());
  EXPECT_DOUBLE_EQ(Manager().GetLeftCatEatingNoteDurationMS(), 0);
}

TEST_F(CatEating, ARewindForgetsTheLongNoteItCarriesAwayFromTheMouth) {
  Play();
  LongNoteOver(true, kAtTheMouth, 3000);
  game.Step();
  ASSERT_DOUBLE_EQ(Manager().GetLeftCatEatingNoteDurationMS(), 3000);
  notes::SongPlayer::OnRewindStarted.Raise(4.0f, 10.0f);
  // There is no step after the rewind event, so the duration has to be cleared while the event is
  // being raised.
  EXPECT_DOUBLE_EQ(Manager().GetLeftCatEatingNoteDurationMS(), 0);
}

}  // namespace
}  // namespace purrlo::test
