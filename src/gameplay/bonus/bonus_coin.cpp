/*
 * Ends a coin's life with a fade of its image, after which the node is destroyed if the caller
 * asked for it.
 */
#include "gameplay/bonus/bonus_coin.h"

#include "engine/motion/tweening.h"
#include "engine/scene/node.h"
#include "gameplay/bonus/coin_reward_position_editor.h"

namespace purrlo::gameplay {

core::LaneType BonusCoin::GetLane() const {
  return _coinEditor.Lane();
}

void BonusCoin::StartFadingOnMiss(bool) {
  // The coin stays on screen for the half second of its fade, and must not be caught meanwhile.
  _collider2D.SetEnabled(false);
  DisappearFade(true);
}

// Kept as it is named, though it fades out too.
void BonusCoin::AppearFade(bool destroyAfterFading) {
  DisappearFade(destroyAfterFading);
}

void BonusCoin::DisappearFade(bool destroyAfterFading) {
  Tween& fade = tween::Fade(coinImage, 0, FadeTimeVFX);
  if (destroyAfterFading) fade.OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace purrlo::gameplay
