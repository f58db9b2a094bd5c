/*
 * Turns a coin that enters the basket's trigger into a sound, a spark, a flash of light, a dip of
 * the basket and score, then destroys the coin. The light and the dip share the basket's lifetime
 * as their tween id, so one call stops both before they start over.
 */
#include "gameplay/bonus/cat_eat_bonus_coin.h"

#include "core/sound/sound_manager.h"
#include "engine/motion/tweening.h"
#include "engine/scene/node.h"
#include "gameplay/bonus/bonus_coin.h"
#include "gameplay/bonus/bonus_coin_reward_manager.h"
#include "gameplay/eating/cat_body_logic_collision.h"
#include "gameplay/score/scores_manager.h"

namespace purrlo::gameplay {

CatEatBonusCoin::CatEatBonusCoin(const Parts& parts)
    : trigger(parts.trigger),
      _logicBody(parts.logicBody),
      basket(parts.basket),
      lightFx(parts.lightFx),
      sparkFx(parts.sparkFx) {}

void CatEatBonusCoin::OnCreate() {
  // The height that each dip returns to. Reading it at catch time instead would let the basket
  // sink when coins come close together.
  restY = basket.Position().y;
  lightFx.SetAlpha(0);
  trigger.OnEnter.Listen(*this, [this](Node& other) { OnEnter(other); });
}

void CatEatBonusCoin::OnEnter(Node& other) {
  // While the cat's body is not checking for food, the coin passes through and stays collectable.
  if (!_logicBody || !_logicBody->IsCheckingEating()) return;
  if (!BonusCoinRewardManager::IS_BONUS_COIN_ACTIVE || !other.HasTag(BonusCoin::kTag)) return;
  core::SoundManager::PlayPickUpSound();
  // A coin close behind another starts the basket's motion over.
  Tweens::Kill(Lifetime(basket));
  sparkFx.Stop();
  sparkFx.Play();
  Flash();
  Dip();
  if (ScoresManager* scores = ScoresManager::Instance()) {
    scores->AddScoreCurrentSong(BonusCoinRewardManager::BONUS_SCORE_AMOUNT);
  }
  other.Destroy();
}

void CatEatBonusCoin::Flash() {
  // A flash cut short may have left the light partly on.
  lightFx.SetAlpha(0);
  tween::Fade(lightFx, 1, kLightUpSeconds).Id(Lifetime(basket));
  tween::Fade(lightFx, 0, kLightDownSeconds).Delay(kLightOnSeconds).Id(Lifetime(basket));
}

void CatEatBonusCoin::Dip() {
  tween::MoveY(basket, restY - kDipDepth, kDipSeconds).Easing(Ease::InQuad).Id(Lifetime(basket));
  // Waits for as long as the way down takes, so the two moves never pull at once.
  tween::MoveY(basket, restY, kDipSeconds)
      .Delay(kDipSeconds)
      .Easing(Ease::OutQuad)
      .Id(Lifetime(basket));
}

}  // namespace purrlo::gameplay
