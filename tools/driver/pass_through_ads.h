#pragma once

#include <memory>
#include <string>

#include "engine/outside/ad_provider.h"

namespace purrlo::driver {

// An advertising provider that hands everything on to another: the base of those that let the
// game's own provider down in some way, and override only that.
class PassThroughAds : public engine::AdProvider {
 public:
  explicit PassThroughAds(std::unique_ptr<engine::AdProvider> inner) : inner_(std::move(inner)) {}

  std::string Name() const override { return inner_->Name(); }
  void Initialize(const std::string& appKey) override { inner_->Initialize(appKey); }
  void SetGamePaused(bool isPaused) override { inner_->SetGamePaused(isPaused); }
  void Load(engine::AdFormat format) override { inner_->Load(format); }
  bool IsReady(engine::AdFormat format) const override { return inner_->IsReady(format); }
  void Show(engine::AdFormat format) override { inner_->Show(format); }
  void HideBanner() override { inner_->HideBanner(); }

 private:
  std::unique_ptr<engine::AdProvider> inner_;
};

}  // namespace purrlo::driver
