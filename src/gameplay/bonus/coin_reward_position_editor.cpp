/*
 * Moves the coin's node to one of six columns and records the matching lane; both happen in Place,
 * so the stored lane agrees with the last move.
 */
#include "gameplay/bonus/coin_reward_position_editor.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace purrlo::gameplay {

using core::LaneType;

void CoinRewardPositionEditor::Lane1() {
  Place("Lane 1", lane1X, LaneType::One);
}

void CoinRewardPositionEditor::Lane2() {
  Place("Lane 2", lane2X, LaneType::Two);
}

void CoinRewardPositionEditor::Lane3() {
  Place("Lane 3", lane3X, LaneType::Three);
}

void CoinRewardPositionEditor::Lane4() {
  Place("Lane 4", lane4X, LaneType::Four);
}

void CoinRewardPositionEditor::Lane1_5() {
  // With the default fields this is (-4 + -1) / 2 = -2.5.
  Place("Lane 1.5", (lane1X + lane2X) / 2, LaneType::One_half);
}

void CoinRewardPositionEditor::Lane3_5() {
  Place("Lane 3.5", (lane3X + lane4X) / 2, LaneType::Three_half);
}

void CoinRewardPositionEditor::Place(const char* what, float x, LaneType lane) {
  Log::Info("{}", what);
  Node& node = GetNode();
  // Only x changes: the coin keeps its height.
  node.SetWorldPosition({x, node.WorldPosition().y});
  _laneType = lane;
}

}  // namespace purrlo::gameplay
