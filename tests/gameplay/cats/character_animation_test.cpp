/*
 * Checks which skeleton, skin and clip a cat shows when it is dressed, when the game state changes
 * and when notes are eaten. Most tests drive the fixture's left cat through real state changes or
 * direct calls and read the clip on track 0; track 1 holds the tail. The last test uses a view
 * built outside play, which does not follow the game state.
 */
#include "gameplay/cats/character_animation.h"

#include <gmock/gmock.h>

#include "gameplay/cats/cat_fixture.h"
#include "notes/song/song_player.h"

namespace purrlo::test {
namespace {

using gameplay::EatenNote;
using gameplay::SkeletonComponent;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::Ge;

using CatAnimation = GameplayCat;

constexpr float kFrame = 1 / 60.f;

// The object id is what matches a long note's leaving to its start.
EatenNote LongNote(int objectId) {
  return {.kind = EatenNote::Kind::Long, .objectId = objectId, .isTouchingCat = true};
}

TEST_F(CatAnimation, DressingShowsTheFamilysSkeletonInTheSkinFacingTheWayTheCatTurned) {
  gameplay::CharacterAnimation& animation = Animation();
  SkeletonComponent& plump = animation.ActiveCharacter();
  EXPECT_TRUE(animation.IsLoaded());
  EXPECT_EQ(animation.CatSkinData()->id, "Brown_Cat");
  EXPECT_TRUE(plump.GetNode().IsActive());
  EXPECT_EQ(plump.GetSkeleton().Skin(), "Brown_Cat");
  EXPECT_FALSE(cat->Find("SpecialActions")->IsActive());

  // The turn comes before the change of skin, so the newly shown skeleton has to take its facing
  // from the movement, not from a later turn.
  movement->Turn(true);
  ASSERT_TRUE(animation.SetSkin(Cat("White_Cat")));
  SkeletonComponent& slender = animation.ActiveCharacter();
  EXPECT_NE(&slender, &plump);
  EXPECT_FALSE(plump.GetNode().IsActive());
  EXPECT_TRUE(slender.GetNode().IsActive());
  EXPECT_EQ(slender.GetSkeleton().Skin(), "White_Cat");
  EXPECT_EQ(slender.GetSkeleton().facing, -1);
  EXPECT_EQ(Body(), "idle");
  EXPECT_EQ(slender.Playing(1).animation, "tail");

  // A skin name that cannot be worn makes SetSkin return false, and the skin data and the active
  // skeleton both stay those of the last good change.
  meta::CharacterData stranger = Cat("Brown_Cat");
  stranger.skinName = "Lion";
  EXPECT_FALSE(animation.SetSkin(stranger));
  EXPECT_EQ(animation.CatSkinData()->id, "White_Cat");
  EXPECT_EQ(&animation.ActiveCharacter(), &slender);
}

TEST_F(CatAnimation, EveryGameStateHasItsPose) {
  struct Step {
    GameState state;
    const char* body;
  };
  // "miss" where the state leaves the cat as it was: each such step comes after a miss.
  const Step kSteps[] = {
      {GameState::Home, "miss"},         // from Loading
      {GameState::ActionPhase, "miss"},  // from Home
      {GameState::Playing, "idle_play"}, {GameState::Missed, "miss"},
      {GameState::Continue, "idle"},     {GameState::Playing, "idle_play"},
      {GameState::ShowRevive, "miss"},   {GameState::Revive, "idle"},
      {GameState::Playing, "idle_play"}, {GameState::ShowRevive, "miss"},
      {GameState::Failed, "cry"},        {GameState::Restart, "idle"},
      {GameState::Playing, "idle_play"}, {GameState::Paused, "idle"},
      {GameState::Resume, "idle"},       {GameState::Playing, "idle_play"},
      {GameState::Complete, "victory"},  {GameState::NextSong, "listening"},
      {GameState::Home, "idle"},         {GameState::ActionPhase, "miss"},
      {GameState::SelectSong, "miss"},   {GameState::Home, "miss"},  // back from the song list
  };
  Animation().MissObject();
  for (const auto& [state, body] : kSteps) {
    SCOPED_TRACE(static_cast<int>(state));
    // Steps out of Playing get no miss beforehand, so "miss" after Playing is the state's own
    // pose. Elsewhere it means the state changed nothing: Home keeps the miss when it comes from
    // Loading, but gives "idle" after NextSong.
    if (states->GAMESTATE() != GameState::Playing) Animation().MissObject();
    Go(state);
    EXPECT_EQ(Body(), body);
    EXPECT_EQ(Animation().LongNoteId(), gameplay::CharacterAnimation::kNoLongNote);
  }
}

TEST_F(CatAnimation, ACatThatNapsRelaxesAfterTheSongAndIsItselfAgainAtHome) {
  // Pumpkin naps.
  ASSERT_TRUE(Animation().SetSkin(Cat("Cat1_Orange")));
  // The napping figure has a node of its own, and exactly one of the two may be active at a time.
  Node& own = Animation().ActiveCharacter().GetNode();
  Node& nap = *cat->Find("SpecialActions");
  Play();
  Go(GameState::Complete);
  EXPECT_TRUE(nap.IsActive());
  EXPECT_FALSE(own.IsActive());

  Go(GameState::Home);
  EXPECT_FALSE(nap.IsActive());
  EXPECT_TRUE(own.IsActive());
  EXPECT_EQ(Body(), "idle");

  // Dressed on the result screen, a cat cheers with the others instead.
  Go(GameState::ActionPhase);
  Go(GameState::Playing);
  Go(GameState::Complete);
  ASSERT_TRUE(Animation().SetSkin(Cat("Cat1_Orange")));
  EXPECT_FALSE(nap.IsActive());
  EXPECT_TRUE(own.IsActive());
  EXPECT_EQ(Body(), "victory");
}

TEST_F(CatAnimation, ABiteSeenComingAndThenFeltPlaysOnceAndAgainInTheNextLoop) {
  Play();
  // The clip runs at 1.25 times its speed, so its real length is the duration divided by that.
  const float bite = Animation().GetDuration("bite") / 1.25f;
  Animation().OnShortNotePredicted(4);
  EXPECT_EQ(Body(), "bite");
  EXPECT_EQ(Animation().ActiveCharacter().Playing(0).speed, 1.25f);
  // The two waits add up to 1.2 bites. Had the felt note restarted the bite, it would be only 0.6
  // through at the check; "idle_play" shows that it played once.
  game.Wait(bite * 0.6);
  Animation().OnShortNoteEaten({.index = 4});
  game.Wait(bite * 0.6);
  EXPECT_EQ(Body(), "idle_play");

  Animation().OnShortNoteEaten({.index = 5, .notShowVFX = true});
  EXPECT_EQ(Body(), "idle_play");

  // Index 4 was already bitten. The start of a new endless loop makes the cat forget that, so the
  // same index bites again.
  notes::SongPlayer::OnEndlessModeCoroutineStarted.Raise();
  Animation().OnShortNoteEaten({.index = 4});
  EXPECT_EQ(Body(), "bite");
}

TEST_F(CatAnimation, ALongNoteIsGulpedFromItsFirstReportUntilItLeavesTheMouth) {
  gameplay::CharacterAnimation& animation = Animation();
  Play();
  animation.OnLongNotePredicted(7);
  EXPECT_EQ(Body(), "long_bite_begin");
  game.Wait(0.6);
  // The prediction has already begun the gulp, and the start report with the same id must carry it
  // on into the loop.
  animation.OnLongNoteStarted(LongNote(7), 7);
  game.Wait(0.5);
  EXPECT_EQ(Body(), "long_bite_loop");
  EXPECT_TRUE(animation.IsEatingLongNote());

  // Another long note leaving is not the end of this one.
  animation.OnNoteLeftMouth(LongNote(8));
  // The flag drops even though it was note 8 that left, while the loop and the remembered id stay
  // with note 7. The flag alone therefore does not tell whether the gulp is over.
  EXPECT_FALSE(animation.IsEatingLongNote());
  EXPECT_EQ(Body(), "long_bite_loop");
  EXPECT_EQ(animation.LongNoteId(), 7);

  animation.OnNoteLeftMouth(LongNote(7));
  EXPECT_EQ(Body(), "long_bite_end");
  EXPECT_EQ(animation.LongNoteId(), gameplay::CharacterAnimation::kNoLongNote);
  game.Wait(animation.GetDuration("long_bite_end") + 0.05);
  EXPECT_EQ(Body(), "idle_play");

  // Without a prediction the start report begins the gulp itself.
  animation.OnLongNoteStarted(LongNote(9), 9);
  EXPECT_EQ(Body(), "long_bite_begin");
  EatenNote unseen = LongNote(10);
  unseen.notShowVFX = true;
  animation.OnNoteLeftMouth(LongNote(9));
  // A long note marked as not shown must not open the mouth, so the closing clip of note 9 goes
  // on.
  animation.OnLongNoteStarted(unseen, 10);
  EXPECT_EQ(Body(), "long_bite_end");
}

TEST_F(CatAnimation, ACatWithASpecialActionPlaysItEveryOtherTimeBeginningWithIt) {
  const auto idleAction = AnyOf(Eq("wash"), Eq("yawn"), Eq("chase"), Eq("wave"));
  // Honey flutters.
  ASSERT_TRUE(Animation().SetSkin(Cat("Cat1_Yellow")));
  std::vector<std::string> actions;
  // RunAction returns the name of the clip it chose, which lets the alternation be checked without
  // waiting for the clips to play.
  for (int i = 0; i < 4; ++i) actions.push_back(Animation().RunAction());
  EXPECT_THAT(actions, ElementsAre("flutter", idleAction, "flutter", idleAction));

  ASSERT_TRUE(Animation().SetSkin(Cat("Brown_Cat")));
  actions.clear();
  for (int i = 0; i < 6; ++i) actions.push_back(Animation().RunAction());
  EXPECT_THAT(actions, Each(idleAction));
}

TEST_F(CatAnimation, ASingleActionReturnsToIdleByItselfOrWhenStopped) {
  Go(GameState::Home);
  Animation().StartSingleAction();
  const std::string action = Body();
  EXPECT_NE(action, "idle");
  game.Wait(Animation().GetDuration(action) + 0.05);
  EXPECT_EQ(Body(), "idle");

  Animation().StartSingleAction();
  EXPECT_NE(Body(), "idle");
  Animation().StopAction();
  EXPECT_EQ(Body(), "idle");
  // After a stop the cat must also stay idle, so the wait gives a leftover timer the chance to
  // start something.
  game.Wait(5);
  EXPECT_EQ(Body(), "idle");
}

TEST_F(CatAnimation, TheIdleLoopRestsASecondBetweenActionsAndEndsWithTheIdleStates) {
  // The loop runs only in these states, which is why going to SelectSong later ends it.
  Animation().idleStates = {GameState::Home, GameState::ActionPhase};
  Animation().idleActionInterval = 0.5f;
  Go(GameState::Home);
  Animation().StartIdleAction();

  std::vector<double> rests;
  // A negative value means that no rest is being timed. A rest still open when the loop ends is
  // not recorded.
  double restBegan = -1;
  for (int frame = 0; frame < 12 * 60; ++frame) {
    const double at = frame * double{kFrame};
    game.Step();
    const bool isResting = Body() == "idle";
    if (isResting && restBegan < 0) restBegan = at;
    if (!isResting && restBegan >= 0) {
      rests.push_back(at - restBegan);
      restBegan = -1;
    }
  }
  // Each passes on an empty list, so the count has to be asserted first.
  ASSERT_GE(rests.size(), 2u);
  // Rests are measured in whole frames, so a second may come out one frame short: 59 / 60 is about
  // 0.983. The bound holds although the interval is set to 0.5.
  EXPECT_THAT(rests, Each(Ge(0.98)));

  Go(GameState::SelectSong);
  float longest = 0;
  for (const char* action : {"wash", "yawn", "chase", "wave"}) {
    longest = std::max(longest, Animation().GetDuration(action));
  }
  // An action already under way may finish after the state change. The wait covers the longest one
  // and more than a rest, and then every frame of five seconds has to be idle.
  game.Wait(longest + 1.5);
  EXPECT_EQ(Body(), "idle");
  for (int frame = 0; frame < 5 * 60; ++frame) {
    game.Step();
    ASSERT_EQ(Body(), "idle");
  }
}

TEST_F(CatAnimation, AViewOutsidePlayShowsNothingUntilDressedAndThenOnlyWhatItIsTold) {
  gameplay::CharacterAnimation& cell =
      gameplay::BuildCatView(Scenes::Current(), {.isInterface = true, .loading = true});
  game.Step();
  EXPECT_TRUE(cell.IsLoaded());
  // Loaded does not mean visible: the loading clip is already set on a skeleton whose node stays
  // off until a skin is given.
  EXPECT_FALSE(cell.ActiveCharacter().GetNode().IsActive());
  EXPECT_EQ(cell.ActiveCharacter().Playing(0).animation, "loading");

  ASSERT_TRUE(cell.SetSkin(Cat("Black_Cat")));
  EXPECT_TRUE(cell.ActiveCharacter().GetNode().IsActive());
  cell.SetColor(Color::Hex(0x808080));
  EXPECT_EQ(cell.ActiveCharacter().GetSkeleton().color, Color::Hex(0x808080));
  cell.CryLoudly();
  // The same state changes would move a gameplay cat on to "idle_play"; this view keeps crying.
  Play();
  EXPECT_EQ(cell.ActiveCharacter().Playing(0).animation, "cry");
}

}  // namespace
}  // namespace purrlo::test
