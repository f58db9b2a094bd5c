#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "gameplay/bonus/bonus_coin_reward_manager.h"

namespace purrlo::gameplay {

class EatableStar;
class CatBodyLogicCollision;

// The templates of the bonuses that fall among the notes.

// A star note; the spawner gives it its note, its side and its index.
EatableStar& BuildEatableStar(Node& parent);

// The patterns of bonus coins that the manager draws from. Each has a half for each cat, with an
// invisible bar at its foot that shows the basket of the cat whose mouth meets it, and coins
// rising behind it; the highest coin is the last.
std::vector<BonusCoinRewardManager::PatternTemplate> BonusCoinPatterns();

// The coin catcher in a cat's `basket`, which stands on the cat's head.
void AddCoinCatcher(Node& basket, CatBodyLogicCollision& logicBody);

}  // namespace purrlo::gameplay
