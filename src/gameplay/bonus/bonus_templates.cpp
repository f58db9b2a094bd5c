#include "gameplay/bonus/bonus_templates.h"

#include <fmt/core.h>

#include <array>

#include "engine/draw/canvas.h"
#include "engine/draw/sprite_view.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/triggers.h"
#include "gameplay/bonus/basket_bar.h"
#include "gameplay/bonus/bonus_coin.h"
#include "gameplay/bonus/bonus_coin_pattern.h"
#include "gameplay/bonus/cat_eat_bonus_coin.h"
#include "gameplay/bonus/coin_reward_position_editor.h"
#include "gameplay/bonus/eatable_star.h"
#include "notes/items/basket_anim_bar.h"
#include "notes/items/eatable_move.h"

namespace purrlo::gameplay {
namespace {

using core::LaneType;
using notes::EatableObject;

// World units. A star meets the mouth as a note does: by a thin band through its point.
constexpr Vec2 kStarColliderSize{0.5f, 0.1f};
constexpr Vec2 kCoinColliderSize{0.6f, 0.6f};
// A basket bar spans its cat's lanes, on any screen from 9:21 to 3:4, and stops short of the
// middle, where the other cat's mouth would reach it.
constexpr float kBarMiddleX = 2.5f;
constexpr Vec2 kBarSize{3.4f, 0.1f};
// Above its bar, the first coin of a pattern lets the basket appear before it arrives; the
// others follow at their pattern's spacing.
constexpr float kFirstCoinHeight = 2.2f;
// Coins land in a cat's basket at its rim, 80 design pixels above its pivot, where they sparkle.
constexpr Vec2 kBasketRim{0, 80 / kPixelsPerUnit};
constexpr Vec2 kBasketCatchSize{1.2f, 0.6f};

constexpr const char* kStarSprite = "props/star_note";
constexpr const char* kCoinSprite = "props/coin";
constexpr const char* kBasketLight = "props/basket_light";
constexpr const char* kCoinSpark = "rewards/coin";

int NoteLayer() {
  return EatableObject::SortingLayer(EatableObject::NOTE_LAYER_NAME);
}

// One half of a pattern: its coins' lanes from the lowest up, and their spacing.
struct PatternHalf {
  std::vector<LaneType> lanes;
  float spacing;
};

// The right half mirrors the left one.
LaneType Mirrored(LaneType lane) {
  switch (lane) {
    case LaneType::One:
      return LaneType::Four;
    case LaneType::One_half:
      return LaneType::Three_half;
    case LaneType::Two:
      return LaneType::Three;
    default:
      return lane;
  }
}

void AddBasketBar(Node& side, bool isLeft) {
  Node& node = side.AddChild("BasketBar");
  node.SetTag(EatableObject::kTag);
  node.SetPosition({isLeft ? -kBarMiddleX : kBarMiddleX, 0});
  auto& collider = node.Add<BoxCollider>(kBarSize);
  node.Add<notes::BasketAnimBar>();
  // It has no note of the chart, and so no time by which anything could be timed.
  node.Add<BasketBar>(EatableObject::Parts{
      .foodCollider = &collider,
      .notShowVFX = true,
      .noteScore = 0,
  });
}

void AddCoin(Node& side, LaneType lane, float height, int number) {
  Node& node = side.AddChild(fmt::format("Coin{}", number));
  node.SetTag(BonusCoin::kTag);
  node.SetPosition({0, height});
  auto& collider = node.Add<BoxCollider>(kCoinColliderSize);
  auto& image = node.Add<SpriteView>(kCoinSprite, Sorting{NoteLayer(), 0});
  auto& editor = node.Add<CoinRewardPositionEditor>(lane);
  node.Add<notes::EatableMove>(notes::EatableMove::Setup{.isEatableNote = false});
  node.Add<BonusCoin>(BonusCoin::Parts{editor, image, collider});
}

Node& AddHalf(Node& pattern, const PatternHalf& half, bool isLeft) {
  Node& side = pattern.AddChild(isLeft ? "LeftSide" : "RightSide");
  AddBasketBar(side, isLeft);
  float height = kFirstCoinHeight;
  int number = 0;
  for (const LaneType lane : half.lanes) {
    AddCoin(side, isLeft ? lane : Mirrored(lane), height, ++number);
    height += half.spacing;
  }
  return side;
}

BonusCoinPattern& BuildPattern(Node& parent, const char* name, const PatternHalf& half) {
  Node& node = parent.AddChild(name);
  auto& fade = node.Add<Group>();
  fade.SetAlpha(0);
  Node& left = AddHalf(node, half, true);
  Node& right = AddHalf(node, half, false);
  return node.Add<BonusCoinPattern>(BonusCoinPattern::Parts{left, right, fade});
}

constexpr LaneType kOuter = LaneType::One;
constexpr LaneType kMiddle = LaneType::One_half;
constexpr LaneType kInner = LaneType::Two;

// World units between two coins of a half.
constexpr float kTightSpacing = 0.9f;
constexpr float kLooseSpacing = 1.3f;

BonusCoinPattern& BuildZigzag(Node& parent) {
  return BuildPattern(parent, "CoinZigzag",
                      {{kOuter, kMiddle, kInner, kMiddle, kOuter, kMiddle, kInner, kMiddle, kOuter},
                       kTightSpacing});
}

BonusCoinPattern& BuildColumn(Node& parent) {
  return BuildPattern(
      parent, "CoinColumn",
      {{kMiddle, kMiddle, kMiddle, kMiddle, kMiddle, kMiddle, kMiddle, kMiddle}, kTightSpacing});
}

BonusCoinPattern& BuildSteps(Node& parent) {
  return BuildPattern(
      parent, "CoinSteps",
      {{kOuter, kOuter, kInner, kInner, kOuter, kOuter, kInner, kInner}, kLooseSpacing});
}

}  // namespace

EatableStar& BuildEatableStar(Node& parent) {
  Node& node = parent.AddChild("Star");
  node.SetTag(EatableObject::kTag);
  auto& collider = node.Add<BoxCollider>(kStarColliderSize);
  auto& sprite = node.AddChild("Sprite").Add<SpriteView>(Sprite(), Sorting{NoteLayer(), 0});
  node.Add<notes::EatableMove>();
  return node.Add<EatableStar>(
      notes::ShortNote::Parts{.item = {.noteSprite = &sprite, .foodCollider = &collider}},
      Sprite(kStarSprite));
}

std::vector<BonusCoinRewardManager::PatternTemplate> BonusCoinPatterns() {
  return {BuildZigzag, BuildColumn, BuildSteps};
}

void AddCoinCatcher(Node& basket, CatBodyLogicCollision& logicBody) {
  auto& trigger = basket.Add<BoxTrigger>(kBasketCatchSize, kBasketRim);
  Node& light = basket.AddChild("Light");
  auto& lightFx = light.Add<SpriteView>(kBasketLight, Sorting{NoteLayer(), 1});
  Node& spark = basket.AddChild("Spark");
  spark.SetPosition(kBasketRim);
  auto& sparkFx = spark.Add<Particles>(ParticleEffect::Load(kCoinSpark),
                                       Particles::Options{.playsOnActivate = false});
  basket.Add<CatEatBonusCoin>(CatEatBonusCoin::Parts{
      .trigger = trigger,
      .logicBody = logicBody,
      .basket = basket,
      .lightFx = lightFx,
      .sparkFx = sparkFx,
  });
}

}  // namespace purrlo::gameplay
