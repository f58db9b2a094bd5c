#pragma once

#include <memory>
#include <string>

#include "driver/pass_through_ads.h"

namespace purrlo::driver {

// The game's advertising provider with a switch that withholds its videos, as a network that lets
// no video through would: none is ready and every load fails, so that what the player is told then
// can be seen. Interstitials and the banner are left alone.
class WithheldVideos : public PassThroughAds {
 public:
  using PassThroughAds::PassThroughAds;

  // Makes the game's own promotions the provider, behind the switch, for the rest of the run.
  static void Use();
  // The provider in use, when it is one of these.
  static WithheldVideos* InUse();

  void SetWithheld(bool isWithheld) { isWithheld_ = isWithheld; }

  void Load(engine::AdFormat format) override;
  bool IsReady(engine::AdFormat format) const override;

 private:
  bool Withholds(engine::AdFormat format) const {
    return isWithheld_ && format == engine::AdFormat::Rewarded;
  }

  bool isWithheld_ = false;
};

}  // namespace purrlo::driver
