#pragma once

#include <functional>
#include <vector>

#include "core/scene_instance.h"
#include "engine/scene/node.h"

namespace purrlo::gameplay {

class BonusCoinPattern;

// The bonus coins that fall after a song's last note: whether there are any, what each is worth,
// and the patterns that the spawner draws one from for each play.
class BonusCoinRewardManager : public core::SceneInstance<BonusCoinRewardManager> {
 public:
  // Builds a pattern under the node given.
  using PatternTemplate = std::function<BonusCoinPattern&(Node& parent)>;

  static constexpr bool IS_BONUS_COIN_ACTIVE = true;
  // Score for each coin in a basket.
  static constexpr int BONUS_SCORE_AMOUNT = 5;
  // Seconds of travel from the end of the last note to the pattern.
  static constexpr float TIME_SPAWN_AFTER_LAST_NOTE = 1.0f;

  explicit BonusCoinRewardManager(std::vector<PatternTemplate> patternTemplates)
      : _patternTemplates(std::move(patternTemplates)) {}

  bool BonusCoinActive() const { return IS_BONUS_COIN_ACTIVE; }
  // One of the patterns, drawn evenly; empty, and an error logged, when there is none.
  PatternTemplate GetPatternTemplate() const;

 private:
  void OnCreate() override { Register(); }

  std::vector<PatternTemplate> _patternTemplates;
};

}  // namespace purrlo::gameplay
