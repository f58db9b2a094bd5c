#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/draw/canvas.h"
#include "notes/spawner/bonus_items.h"

namespace purrlo::gameplay {

class BonusCoin;

// A pattern of bonus coins across the lanes, which falls with the notes after the last one: a half
// for each cat. It puts its coins over the lanes of the screen, and fades in and out as a whole.
class BonusCoinPattern : public notes::CoinPatternFace {
 public:
  // Seconds of the whole pattern's fade.
  static constexpr float kFadeSeconds = 0.5f;

  struct Parts {
    Node& leftSide;
    Node& rightSide;
    // Fades the whole pattern.
    Group& coinMaterial;
  };

  explicit BonusCoinPattern(const Parts& parts)
      : _leftSide(parts.leftSide), _rightSide(parts.rightSide), _coinMaterial(parts.coinMaterial) {}

  // The left half's coins, then the right half's, each in the order of their nodes. A coin taken
  // or missed is gone from the list.
  std::vector<BonusCoin*> GetCoins();
  // Each coin at the x of its lane, from the four lanes' x.
  void UpdateLanePositionX(float lane1X, float lane2X, float lane3X, float lane4X) override;
  // The last coin's; the pattern's own place when no coin is left.
  Vec2 GetLastCoinWorldPosition() const override;
  void Enable() override;
  void Disable() override;

 private:
  void OnCreate() override;

  void GatherCoins();
  bool HaveNullCoin();
  void FadeTo(float alpha);

  std::vector<Ref<BonusCoin>> _bonusCoins;
  Ref<Node> _leftSide;
  Ref<Node> _rightSide;
  Group& _coinMaterial;
};

}  // namespace purrlo::gameplay
