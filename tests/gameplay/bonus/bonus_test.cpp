/*
 * Puts stars, coins and coin patterns into a gameplay scene and checks what they score, when they
 * disappear and where their lanes place them. A coin is collected by lying in the cat's basket
 * during a frame, so the tests place it there and step the game. The score, the basket's movement
 * and what was reported then tell what happened.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/draw/canvas.h"
#include "gameplay/bonus/basket_bar.h"
#include "gameplay/bonus/bonus_coin.h"
#include "gameplay/bonus/bonus_coin_pattern.h"
#include "gameplay/bonus/bonus_coin_reward_manager.h"
#include "gameplay/bonus/bonus_templates.h"
#include "gameplay/bonus/coin_reward_position_editor.h"
#include "gameplay/bonus/eatable_star.h"
#include "gameplay/input/cat_movement.h"
#include "gameplay/world/world_fixture.h"
#include "notes/items/eatable_object.h"

namespace purrlo::test {
namespace {

using core::LaneType;
using gameplay::BonusCoin;
using gameplay::BonusCoinPattern;
using testing::ElementsAre;

class Bonuses : public GameplayScene {
 protected:
  // A coin of its own, in `lane`.
  static BonusCoin& CoinAt(Node& parent, Vec2 place, LaneType lane = LaneType::None) {
    Node& node = parent.AddChild("Coin");
    node.SetTag(BonusCoin::kTag);
    node.SetWorldPosition(place);
    auto& collider = node.Add<BoxCollider>(Vec2(0.6f));
    auto& image = node.Add<SpriteView>("props/coin");
    auto& editor = node.Add<gameplay::CoinRewardPositionEditor>(lane);
    // The coin is handed references to its parts, so these are added first.
    return node.Add<BonusCoin>(BonusCoin::Parts{editor, image, collider});
  }

  Node& Basket() { return *Cat(true).node.Find("Basket"); }
  // Where a coin falls into the left cat's basket: at its rim.
  Vec2 InBasket() { return Basket().WorldPosition() + Vec2(0, 0.75f); }
};

TEST_F(Bonuses, AStarTouchedTwiceInAFrameScoresAndCountsOnceAndLeavesPlayOnce) {
  gameplay::EatableStar& star = gameplay::BuildEatableStar(world->notes.collection.GetNode());
  // The note's index 7 and the star's index 2 differ on purpose: the release has to report the
  // one, and the hit the other.
  star.InitNote(Note(7, 9000), core::CatIndex::Left);
  star.SetStarIndex(2);
  std::vector<int> hits;
  std::vector<int> released;
  // Declared after the two lists and so destroyed before them. The signals are static and would
  // otherwise keep listeners that write into lists already gone.
  Scope listening;
  gameplay::EatableStar::OnCatHitStar.Listen(
      listening, [&hits](const core::NoteData&, int starIndex) { hits.push_back(starIndex); });
  notes::EatableObject::OnNoteReleased.Listen(
      listening, [&released](const core::NoteData& note) { released.push_back(note.index); });

  // Get gives a pointer, and [0] turns it into the reference that the star expects.
  SpriteView& mouth = Cat(true).node.Find("Mouth")->Get<SpriteView>()[0];
  // Both touches come before the frame can take the star out of play, so the star itself has to
  // ignore the second.
  star.OnCollidingWithCat(mouth);
  star.OnCollidingWithCat(mouth);
  game.Step();
  EXPECT_THAT(hits, ElementsAre(2));
  EXPECT_THAT(released, ElementsAre(7));
  EXPECT_EQ(gameplay::ScoresManager::Instance()->StarScore(), 1);
  EXPECT_EQ(Score(), 1) << "the star's own score";
}

TEST_F(Bonuses, ACoinInTheBasketScoresOnlyInPlayAndTwoInARowDipTheBasketOnce) {
  Go(GameState::Home);
  Cat(true).movement.EnableBasket();
  game.Step();
  // The height at rest, taken before any coin can make the basket dip.
  const float rest = Basket().Position().y;
  BonusCoin& early = CoinAt(Scenes::Current(), InBasket());
  game.Step();
  EXPECT_FALSE(early.IsDestroyed()) << "before the song, nothing is collected";
  // Left where it is, this coin would be collected once the song plays, and would spoil the score
  // below.
  early.GetNode().Destroy();

  Go(GameState::ActionPhase);
  Go(GameState::Playing);
  Cat(true).movement.EnableBasket();
  game.Step();
  CoinAt(Scenes::Current(), InBasket());
  game.Step();
  // Arrives one frame after the first, while the basket is still dipping.
  CoinAt(Scenes::Current(), InBasket());
  game.Step();
  EXPECT_EQ(Score(), 2 * gameplay::BonusCoinRewardManager::BONUS_SCORE_AMOUNT);
  game.Step();
  EXPECT_LT(Basket().Position().y, rest);
  game.Wait(0.1);
  // Exactly at rest again: had the second dip started from the lowered basket, it would have ended
  // too low.
  EXPECT_FLOAT_EQ(Basket().Position().y, rest) << "the second coin's dip ended the first's";
  EXPECT_GT(Basket().Find("Light")->Get<SpriteView>()->Alpha(), 0);
  // The light outlasts the dip: it still shows 0.1 seconds later and is gone after 0.6 more.
  game.Wait(0.6);
  EXPECT_FLOAT_EQ(Basket().Find("Light")->Get<SpriteView>()->Alpha(), 0);
}

TEST_F(Bonuses, ACoinPastTheBarCanNoLongerBeCollectedAndGoesHalfASecondLater) {
  Play();
  Cat(true).movement.EnableBasket();
  // A Ref turns false once its coin is destroyed, so it can still be asked at the end. The coin
  // starts 3 above the rim, out of the basket's reach.
  const Ref<BonusCoin> coin = CoinAt(Scenes::Current(), InBasket() + Vec2(0, 3));
  coin->StartFadingOnMiss(false);
  // Moved in after the miss, where it would otherwise score, so only the miss can keep the score
  // at 0.
  coin->GetNode().SetWorldPosition(InBasket());
  game.Step();
  EXPECT_EQ(Score(), 0);
  // Stops just short of the fade's end. The margin of 0.05 also has to cover the frame stepped
  // above, and the next wait goes past the end.
  game.Wait(BonusCoin::FadeTimeVFX - 0.05);
  EXPECT_TRUE(coin);
  game.Wait(0.1);
  EXPECT_FALSE(coin);
}

TEST_F(Bonuses, APatternPutsEachCoinOverItsLaneOrBetweenTwo) {
  Node& node = Scenes::Current().AddChild("Pattern");
  Node& left = node.AddChild("LeftSide");
  Node& right = node.AddChild("RightSide");
  const std::vector<LaneType> lanes{LaneType::One,   LaneType::One_half,   LaneType::Two,
                                    LaneType::Three, LaneType::Three_half, LaneType::Four,
                                    LaneType::None};
  for (int i = 0; const LaneType lane : lanes) {
    // All coins start at x = 9, so those that the pattern has moved can be told from the one it
    // left alone. Their heights run from 0 to 6.
    CoinAt(i < 3 ? left : right, {9, static_cast<float>(i)}, lane);
    ++i;
  }
  auto& pattern =
      node.Add<BonusCoinPattern>(BonusCoinPattern::Parts{left, right, node.Add<Group>()});

  pattern.UpdateLanePositionX(-3, -1, 1, 3);
  std::vector<float> xs;
  for (const BonusCoin* coin : pattern.GetCoins()) xs.push_back(coin->GetNode().WorldPosition().x);
  // Half lanes lie midway between their neighbours: One_half at (-3 - 1) / 2 = -2 and Three_half
  // at (1 + 3) / 2 = 2. A coin without a lane keeps its 9. Coins of the left side are listed
  // before those of the right.
  EXPECT_THAT(xs, ElementsAre(-3, -2, -1, 1, 2, 3, 9));
  // The last coin in the list counts, here the one without a lane at height 6.
  EXPECT_EQ(pattern.GetLastCoinWorldPosition(), Vec2(9, 6));
}

TEST_F(Bonuses, EveryPatternEndsWithItsHighestCoinAndHasABasketBarForEachCat) {
  for (const auto& build : gameplay::BonusCoinPatterns()) {
    BonusCoinPattern& pattern = Spawn(build, Scenes::Current());
    pattern.UpdateLanePositionX(-3.45f, -1.55f, 1.55f, 3.45f);
    float highest = -1000;
    for (const BonusCoin* coin : pattern.GetCoins()) {
      highest = std::max(highest, coin->GetNode().WorldPosition().y);
      // A coin without a lane would stay where it was built when the lanes move, as the test above
      // shows.
      EXPECT_NE(coin->GetLane(), LaneType::None) << pattern.GetNode().Name();
    }
    // The last position is taken from the order of the coins, not from their heights. A pattern
    // that lists its highest coin earlier would seem to end too soon.
    EXPECT_FLOAT_EQ(pattern.GetLastCoinWorldPosition().y, highest) << pattern.GetNode().Name();
    // Earlier patterns are still in the scene, so the bars are counted below this pattern's own
    // node.
    EXPECT_EQ(pattern.GetNode().GetAllBelow<gameplay::BasketBar>().size(), 2u);
  }
}

}  // namespace
}  // namespace purrlo::test
