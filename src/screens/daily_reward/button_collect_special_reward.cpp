/*
 * Switches a reward button between its meow and coin looks, keeping icon and sound in step.
 */
#include "screens/daily_reward/button_collect_special_reward.h"

#include "engine/scene/node.h"

namespace purrlo::screens {

ButtonCollectSpecialReward::ButtonCollectSpecialReward(const Parts& parts)
    : iconMeow_(parts.iconMeow),
      iconCoin_(parts.iconCoin),
      button_(parts.button),
      soundCat_(parts.soundCat),
      soundCoin_(parts.soundCoin) {}

void ButtonCollectSpecialReward::ShowIconMeow(bool isShowIconMeow) {
  isShowingMeow_ = isShowIconMeow;
  // Both icons are set at each call, so one shows and the other hides whatever came before.
  iconMeow_->SetActive(isShowIconMeow);
  iconCoin_->SetActive(!isShowIconMeow);
  button_->SetSfx(isShowIconMeow ? soundCat_ : soundCoin_);
}

}  // namespace purrlo::screens
