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

// The praise word, as the effects drive it.
class Word : public gameplay::PraiseWord {
 public:
  void ShowThenFadeOut() override { calls.push_back("show"); }
  void ZoomAndLoop() override { calls.push_back("pulse"); }
  void Hide() override { calls.push_back("hide"); }
  void SetColor(Color color) override { colors.push_back(color); }

  std::vector<std::string> calls;
  std::vector<Color> colors;
};

class CatEffects : public GameplayCat {
 protected:
  CatEffects() { body->vfx.UsePraiseWord(&word); }

  gameplay::CatVFX& Vfx() { return body->vfx; }
  Node& Holder() { return *cat->Find("EatVfx"); }
  std::vector<std::string> Effects() {
    std::vector<std::string> names;
    for (const Node* effect : Holder().Children()) names.push_back(effect->Name());
    return names;
  }
  void Eat(const EatenNote& note) { Vfx().OnEatingStarted(note, mouth); }

  const Vec2 mouth{-2.5f, -1};
  Word word;
};

EatenNote Long(bool isTouchingCat = true) {
  return {.kind = Kind::Long, .catIndex = CatIndex::Left, .isTouchingCat = isTouchingCat};
}

TEST_F(CatEffects, EachFoodFliesInTheColourOfTheEatersLaneAndAStarIsAStar) {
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
  Vfx().OnEatingFinished(Long(false));
  EXPECT_THAT(Vfx().EatLongVfxs(), IsEmpty());
  game.Wait(1.5);
  EXPECT_THAT(Effects(), IsEmpty());
  EXPECT_EQ(Node::CountAlive(), before);
}

TEST_F(CatEffects, PausingMissingOfferingARevivalAndTheEndStopEveryEffectAndTheWord) {
  const std::pair<GameState, GameState> kStopsAndReturns[] = {
      {GameState::Paused, GameState::Resume},
      {GameState::Missed, GameState::Continue},
      {GameState::ShowRevive, GameState::Revive},
      {GameState::Complete, GameState::None},
  };
  Play();
  for (const auto& [stop, back] : kStopsAndReturns) {
    SCOPED_TRACE(static_cast<int>(stop));
    Eat(Long());
    Eat({.kind = Kind::Short});
    word.calls.clear();
    Go(stop);
    EXPECT_THAT(Vfx().EatLongVfxs(), IsEmpty());
    EXPECT_THAT(word.calls, ElementsAre("hide"));
    game.Wait(1.5);
    EXPECT_THAT(Effects(), IsEmpty());
    if (back == GameState::None) break;
    Go(back);
    Go(GameState::Playing);
  }
}

TEST_F(CatEffects, TheWordPopsForABitePulsesThroughALongNoteAndHasTheColourOfTheNotesLane) {
  const core::NoteThemeSO& theme = *core::NoteThemeSO::Packaged("IceCream");
  Eat({.kind = Kind::Short, .catIndex = CatIndex::Left});
  Eat({.kind = Kind::Star, .catIndex = CatIndex::None});
  Eat({.kind = Kind::Short, .catIndex = CatIndex::Right});
  Eat(Long());
  Vfx().OnEatingFinished(Long(true));
  Vfx().OnEatingFinished(Long(false));
  EXPECT_THAT(word.calls, ElementsAre("show", "show", "show", "pulse", "hide"));
  EXPECT_THAT(word.colors, ElementsAre(theme.BrownTextColor, theme.BrownTextColor,
                                       theme.PinkTextColor, theme.BrownTextColor));
}

}  // namespace
}  // namespace purrlo::test
