/*
 * Collects the coins of both halves into one list, moves them sideways onto the lanes, and fades
 * the whole pattern through its group. The list holds references that may outlive their coins, so
 * its readers skip the empty ones.
 */
#include "gameplay/bonus/bonus_coin_pattern.h"

#include <fmt/core.h>

#include "core/game_system.h"
#include "engine/motion/tweening.h"
#include "engine/scene/node.h"
#include "gameplay/bonus/bonus_coin.h"
#include "gameplay/bonus/coin_reward_position_editor.h"

namespace purrlo::gameplay {

using core::GameSystem;
using core::LaneType;
using core::LogLevel;

void BonusCoinPattern::OnCreate() {
  // The halves must hold their coins by now, which is why BuildPattern adds this component last.
  GatherCoins();
  Enable();
}

void BonusCoinPattern::GatherCoins() {
  // A filled list is not searched again, so coins added later stay out of it, and taken ones leave
  // empty entries rather than shift the others.
  if (!_bonusCoins.empty()) return;
  for (const Ref<Node>& side : {_leftSide, _rightSide}) {
    if (!side) continue;
    for (BonusCoin* coin : side->GetAllBelow<BonusCoin>()) _bonusCoins.emplace_back(*coin);
  }
}

std::vector<BonusCoin*> BonusCoinPattern::GetCoins() {
  GatherCoins();
  std::vector<BonusCoin*> coins;
  for (const Ref<BonusCoin>& coin : _bonusCoins) {
    if (coin) coins.push_back(coin.Get());
  }
  return coins;
}

void BonusCoinPattern::UpdateLanePositionX(float l1, float l2, float l3, float l4) {
  GatherCoins();
  GameSystem::Log(fmt::format("Update position for coins, \nLane 1 = {}\n", l1) +
                      fmt::format("Lane 2 = {}\n", l2) + fmt::format("Lane 3 = {}\n", l3) +
                      fmt::format("Lane 4 = {}", l4),
                  LogLevel::Debug);
  for (BonusCoin* coin : GetCoins()) {
    Node& node = coin->GetNode();
    // The fallback for a coin without a lane, which keeps the x it has.
    float x = node.WorldPosition().x;
    switch (coin->GetLane()) {
      case LaneType::One:
        x = l1;
        break;
      case LaneType::One_half:
        // Halfway between two lanes: with l1 at -3 and l2 at -1 the coin goes to -2.
        x = (l1 + l2) * 0.5f;
        break;
      case LaneType::Two:
        x = l2;
        break;
      case LaneType::Three:
        x = l3;
        break;
      case LaneType::Three_half:
        x = (l3 + l4) * 0.5f;
        break;
      case LaneType::Four:
        x = l4;
        break;
      case LaneType::None:
        GameSystem::Log("Missing lane type of " + node.Name(), LogLevel::Debug);
        break;
    }
    // Only x is replaced, so the height within the pattern is kept.
    node.SetWorldPosition({x, node.WorldPosition().y});
  }
}

// The coins are gathered as the pattern is made.
Vec2 BonusCoinPattern::GetLastCoinWorldPosition() const {
  // The right half was gathered last, so the walk starts at its last coin and reaches the left
  // half only when no coin of the right one remains.
  for (auto coin = _bonusCoins.rbegin(); coin != _bonusCoins.rend(); ++coin) {
    if (*coin) return (*coin)->GetNode().WorldPosition();
  }
  return GetNode().WorldPosition();
}

bool BonusCoinPattern::HaveNullCoin() {
  for (BonusCoin* coin : GetCoins()) {
    if (coin->GetLane() != LaneType::None) continue;
    GameSystem::Log("Coin " + coin->GetNode().Name() + " does not have lane assigned.",
                    LogLevel::Warning);
    return true;
  }
  return false;
}

void BonusCoinPattern::Enable() {
  FadeTo(1);
}

void BonusCoinPattern::Disable() {
  FadeTo(0);
}

void BonusCoinPattern::FadeTo(float alpha) {
  GameSystem::Log("Start fading material", LogLevel::Debug);
  // Without this, a fade-in still running would work against a new fade-out on the same group.
  Tweens::Kill(Lifetime(_coinMaterial));
  // In real time, for a pause stops the game's.
  tween::Fade(_coinMaterial, alpha, kFadeSeconds).Id(Lifetime(_coinMaterial)).RealTime();
}

}  // namespace purrlo::gameplay
