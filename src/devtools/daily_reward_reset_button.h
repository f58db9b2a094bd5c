#pragma once

#include "engine/scene/node.h"

namespace purrlo::devtools {

// The handlers of the resets panel, which shift or clear the daily reward, wipe the player's data,
// or hand out stars and coins, so that the meta-game can be tried without waiting for real days.
// The daily reward's manager keeps what it holds in memory until the game starts again, which the
// notices say.
class DailyRewardResetButton : public Component {
 public:
  static constexpr int kCoinsHandedOut = 10000;
  static constexpr int kStarsHandedOut = 10;
  static constexpr int kStarsAfterClearing = 6;

  // Takes the next unlock a day earlier; nothing, and no notice, before a first claim.
  void OnResetDailyRewardDataBtnClicked();
  void ClearDailyReward();
  // On to the next week, with this week's cat given.
  void PLus1Loop();
  void ClearData();
  void AddStar();
  void AddCoin();
};

}  // namespace purrlo::devtools
