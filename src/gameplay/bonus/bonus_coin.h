#pragma once

#include "core/records/note_data.h"
#include "engine/draw/sprite_view.h"
#include "engine/physics/triggers.h"
#include "notes/spawner/bonus_items.h"

namespace purrlo::gameplay {

class CoinRewardPositionEditor;

// One coin of a bonus pattern, worth score in a cat's basket. A coin that gets past the baskets
// can no longer be collected, and fades away.
class BonusCoin : public notes::CoinFace {
 public:
  // Seconds of a coin's fade.
  static constexpr float FadeTimeVFX = 0.5f;

  struct Parts {
    CoinRewardPositionEditor& coinEditor;
    SpriteView& coinImage;
    BoxCollider& collider;
  };

  explicit BonusCoin(const Parts& parts)
      : _coinEditor(parts.coinEditor), coinImage(parts.coinImage), _collider2D(parts.collider) {}

  CoinRewardPositionEditor& CoinEditor() const { return _coinEditor; }
  core::LaneType GetLane() const;

  // It reached the sync bar uncollected.
  void StartFadingOnMiss(bool ignored) override;
  // Both fade the coin out; the coin is destroyed at the end when asked.
  void AppearFade(bool destroyAfterFading);
  void DisappearFade(bool destroyAfterFading);

 private:
  CoinRewardPositionEditor& _coinEditor;
  SpriteView& coinImage;
  BoxCollider& _collider2D;
};

}  // namespace purrlo::gameplay
