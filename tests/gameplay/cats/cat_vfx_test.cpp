/*
 * Checks the effects and the word that a cat shows while eating. Notes go straight to the effects
 * component as descriptions, with no food in the scene, and the outcome is read from the children
 * of the cat's effect holder, the list of long-note effects and the label. Short effects run out
 * with time, while long ones last until a finish report or a stopping game state.
 */
#include "gameplay/cats/cat_vfx.h"

#include <gmock/gmock.h>

#include "gameplay/cats/cat_fixture.h"

namespace purrlo::test {
namespace {

using core::CatIndex;
using gameplay::EatenNote;
using Kind = gameplay::EatenNote::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

// An effect counts for as long as its node is a child of the holder, so Effects also lists those
// that are still ending.
class CatEffects : public GameplayCat {
 protected:
  gameplay::CatVFX& Vfx() { return body->vfx; }
  Node& Holder() { return *cat->Find("EatVfx"); }
  std::vector<std::string> Effects() {
    std::vector<std::string> names;
    for (const Node* effect : Holder().Children()) names.push_back(effect->Name());
    return names;
  }
  void Eat(const EatenNote& note) { Vfx().OnEatingStarted(note, mouth); }
  const Label& Word() { return *cat->Find("RandomText")->Get<Label>(); }
  // Alpha is set to 1 because the word fades, and a colour comparison should not depend on how far
  // the fade has gone.
  Color WordColour() { return Word().color.WithAlpha(1); }

  const Vec2 mouth{-2.5f, -1};
};

EatenNote Long(bool isTouchingCat = true) {
  return {.kind = Kind::Long, .catIndex = CatIndex::Left, .isTouchingCat = isTouchingCat};
}

TEST_F(CatEffects, EachFoodFliesInTheColourOfTheEatersLaneAndAStarIsAStar) {
  // The notes carry no side, so the brown or pink in the effect's name can only come from the cat
  // that eats. Velocity 60 gives a bite and 127 a feast.
  const auto note = [](int velocity, bool isLong, bool isStar = false) {
    const core::NoteData data{.velocity = velocity, .isLong = isLong};
    return EatenNote::Of(data, isStar, 1, CatIndex::None, false, isLong);
  };
  Node& right = Scenes::Current().AddChild("RightCat");
  gameplay::CatVFX& rightVfx = gameplay::BuildGameplayCatBody(right, false).vfx;
  game.Step();
  Eat(note(60, false));
  Eat(note(127, false));
  Eat(note(127, false, true));
  rightVfx.OnEatingStarted(note(127, true), {2.5f, -1});
  rightVfx.OnEatingStarted(note(60, false, true), {2.5f, -1});
  EXPECT_THAT(Effects(),
              ElementsAre("ice_cream/bite_brown", "ice_cream/feast_brown", "rewards/star"));
  std::vector<std::string> rightEffects;
  for (const Node* effect : right.Find("EatVfx")->Children())
    rightEffects.push_back(effect->Name());
  EXPECT_THAT(rightEffects, ElementsAre("ice_cream/munch_pink", "rewards/star"));
  EXPECT_EQ(Holder().Children().front()->WorldPosition(), mouth);
}

TEST_F(CatEffects, BitesEndByThemselvesAndMunchingEndsWhenTheLongNoteLeaves) {
  // Counting live nodes as well as the holder's children also catches an effect that left the
  // holder without being destroyed.
  const int before = Node::CountAlive();
  Eat({.kind = Kind::Short});
  Eat({.kind = Kind::Heavy});
  game.Wait(1.5);
  EXPECT_THAT(Effects(), IsEmpty());
  EXPECT_EQ(Node::CountAlive(), before);

  Eat(Long());
  Eat(Long());
  game.Wait(3);
  EXPECT_EQ(Effects().size(), 2u);
  Vfx().OnEatingFinished({.kind = Kind::Short});
  EXPECT_EQ(Vfx().EatLongVfxs().size(), 2u);
  // One report of a long note that no longer touches the cat clears both effects from the list at
  // once; their nodes get another 1.5 seconds to go.
  Vfx().OnEatingFinished(Long(false));
  EXPECT_THAT(Vfx().EatLongVfxs(), IsEmpty());
  game.Wait(1.5);
  EXPECT_THAT(Effects(), IsEmpty());
  EXPECT_EQ(Node::CountAlive(), before);
}

TEST_F(CatEffects, PausingMissingOfferingARevivalAndTheEndStopEveryEffectAndTheWord) {
  // Each stop is paired with the state that leads back to Playing. None marks the last row, since
  // the loop ends at Complete.
  const std::pair<GameState, GameState> kStopsAndReturns[] = {
      {GameState::Paused, GameState::Resume},
      {GameState::Missed, GameState::Continue},
      {GameState::ShowRevive, GameState::Revive},
      {GameState::Complete, GameState::None},
  };
  Play();
  for (const auto& [stop, back] : kStopsAndReturns) {
    SCOPED_TRACE(static_cast<int>(stop));
    Eat({.kind = Kind::Short});
    Eat(Long());
    Go(stop);
    EXPECT_THAT(Vfx().EatLongVfxs(), IsEmpty());
    game.Wait(1.5);
    EXPECT_THAT(Effects(), IsEmpty());
    EXPECT_EQ(Word().Alpha(), 0);
    if (back == GameState::None) break;
    Go(back);
    Go(GameState::Playing);
  }
}

TEST_F(CatEffects, TheWordPopsForABitePulsesThroughALongNoteAndHasTheColourOfTheNotesLane) {
  const core::NoteThemeSO& theme = *core::NoteThemeSO::Packaged("IceCream");
  const Color brown = theme.BrownTextColor.WithAlpha(1);
  const Color pink = theme.PinkTextColor.WithAlpha(1);
  Eat({.kind = Kind::Short, .catIndex = CatIndex::Left});
  EXPECT_EQ(WordColour(), brown);
  game.Wait(0.15);
  EXPECT_EQ(Word().Alpha(), 1);
  game.Wait(0.5);
  EXPECT_EQ(Word().Alpha(), 0);

  // The word's colour follows the side of the note, not of the eater: this left cat shows pink for
  // a right note. A note without a side gives brown here.
  Eat({.kind = Kind::Short, .catIndex = CatIndex::Right});
  EXPECT_EQ(WordColour(), pink);
  Eat({.kind = Kind::Star, .catIndex = CatIndex::None});
  EXPECT_EQ(WordColour(), brown);

  // A long note's word stays up while the note is in the mouth.
  Eat(Long());
  game.Wait(2);
  EXPECT_EQ(Word().Alpha(), 1);
  // A finish report for a note still touching the cat must not take the word down; only the next
  // one, with the touch ended, does.
  Vfx().OnEatingFinished(Long(true));
  game.Wait(0.3);
  EXPECT_EQ(Word().Alpha(), 1);
  Vfx().OnEatingFinished(Long(false));
  game.Wait(0.3);
  EXPECT_EQ(Word().Alpha(), 0);
}

}  // namespace
}  // namespace purrlo::test
