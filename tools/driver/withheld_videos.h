#pragma once

#include <memory>
#include <string>

#include "engine/outside/ad_provider.h"

namespace purrlo::driver {

// The game's advertising provider with a switch that withholds its videos, as a network that lets
// no video through would: none is ready and every load fails, so that what the player is told then
// can be seen. Interstitials and the banner are left alone.
class WithheldVideos : public engine::AdProvider {
 public:
  explicit WithheldVideos(std::unique_ptr<engine::AdProvider> inner) : inner_(std::move(inner)) {}

  // Makes the game's own promotions the provider, behind the switch, for the rest of the run.
  static void Use();
  // The provider in use, when it is one of these.
  static WithheldVideos* InUse();

  void SetWithheld(bool isWithheld) { isWithheld_ = isWithheld; }

  std::string Name() const override { return inner_->Name(); }
  void Initialize(const std::string& appKey) override { inner_->Initialize(appKey); }
  void SetGamePaused(bool isPaused) override { inner_->SetGamePaused(isPaused); }
  void Load(engine::AdFormat format) override;
  bool IsReady(engine::AdFormat format) const override;
  void Show(engine::AdFormat format) override { inner_->Show(format); }
  void HideBanner() override { inner_->HideBanner(); }

 private:
  bool Withholds(engine::AdFormat format) const {
    return isWithheld_ && format == engine::AdFormat::Rewarded;
  }

  std::unique_ptr<engine::AdProvider> inner_;
  bool isWithheld_ = false;
};

}  // namespace purrlo::driver
