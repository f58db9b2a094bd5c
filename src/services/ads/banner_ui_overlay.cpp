/*
 * Works out once per run how high the banner is in canvas units and how far layouts move down for
 * it, then moves each overlay's top area as the banner comes and goes. The heights sit in one
 * record shared by the static methods, while the resting place and the adjusted flag belong to
 * each overlay. Activation subscribes to AdsManager::OnBannerAdsShow, and the start applies the
 * current state, which covers a banner that was already showing.
 */
#include "services/ads/banner_ui_overlay.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_system.h"
#include "core/ui/banner_state.h"
#include "engine/base/per_run.h"
#include "engine/system/device.h"
#include "services/ads/ads_manager.h"

namespace purrlo::services {
namespace {

struct State {
  std::function<float()> canvasScaleFactor = [] { return 1 / Device::Current().DesignScale(); };
  float bannerHeight = 0;
  bool haveNotch = false;
  float notchHeight = 0;
  float extraOffsetTopOnBannerActive = 0;
  bool offsetCalculated = false;
};
PerRun<State> state;

// The same for every overlay, so that the heights can be worked out before the first has set
// them.
void ReadNotch() {
  const float notch = BannerUIOverlay::GetNotchHeightPixel();
  state->haveNotch = notch != 0;
  state->notchHeight = notch * BannerUIOverlay::CanvasScaleFactor();
}

}  // namespace

// To affect the banner's height, this must come before the first CalculateOffsetForBanner, whose
// result is kept. The notch height is read again as each overlay starts, and follows a later
// factor.
void BannerUIOverlay::UseCanvasScaleFactor(std::function<float()> factor) {
  state->canvasScaleFactor = std::move(factor);
}

float BannerUIOverlay::CanvasScaleFactor() {
  return state->canvasScaleFactor();
}

void BannerUIOverlay::CalculateOffsetForBanner() {
  if (state->offsetCalculated) return;
  ReadNotch();
  const float scale = CanvasScaleFactor();
  // At 320 dots per inch this gives 320 * 50 / 160 = 100 screen pixels, and a scale of 0.5 turns
  // them into 50 canvas units.
  const float bannerPixels = Device::Current().dpi * kBannerHeightDp / kDpPerInch;
  state->bannerHeight = bannerPixels * scale;
  // The banner stands at the top of the part of the screen that no notch hides, where the layouts
  // that keep clear of it stand too, so they move down by its height on every screen.
  state->extraOffsetTopOnBannerActive = std::max(0.f, state->bannerHeight);
  state->offsetCalculated = true;
  core::BannerState::SetExtraTopOffset(state->extraOffsetTopOnBannerActive);
  core::GameSystem::Log(fmt::format("BannerUIOverlay: banner height = {}, pixels = {}, dp = {}",
                                    state->bannerHeight, bannerPixels, kBannerHeightDp),
                        core::LogLevel::Error);
}

float BannerUIOverlay::GetNotchHeightPixel() {
  const Device& device = Device::Current();
  // A screen 2400 pixels high with a safe area of 2300 gives 100. Equal heights give 0, which
  // ReadNotch takes as no notch.
  return device.screenSize.y - device.SafeArea().Size().y;
}

float BannerUIOverlay::BannerHeight() {
  return state->bannerHeight;
}

float BannerUIOverlay::ExtraOffsetTopOnBannerActive() {
  return state->extraOffsetTopOnBannerActive;
}

bool BannerUIOverlay::HaveNotch() {
  return state->haveNotch;
}

float BannerUIOverlay::NotchHeight() {
  return state->notchHeight;
}

void BannerUIOverlay::OnActivate() {
  Follow(AdsManager::OnBannerAdsShow,
         [this](bool isShown, Vec2 bannerSize) { OnBannerAdsShow(isShown, bannerSize); });
}

void BannerUIOverlay::OnStart() {
  // Records the resting place before the current state is applied. In the other order, a banner
  // already showing would move the top area first, and the moved place would be recorded.
  OnActivateEvent();
  CalculateOffsetForBanner();
  OnBannerAdsShow(AdsManager::IsBannerAdsShown(), AdsManager::BANNER_SIZE);
}

void BannerUIOverlay::OnActivateEvent() {
  const Node* parent = GetNode().Parent();
  Log(fmt::format("{} {} on enable load banner", GetNode().Name(),
                  parent != nullptr ? parent->Name() : ""));
  SetupBannerUIHeight();
  SetupNotchData();
  ReadAndCalculateDataOnActivate();
}

void BannerUIOverlay::ReadAndCalculateDataOnActivate() {
  // Taken once, so that a later call cannot mistake a moved top area for one at rest.
  if (originAnchorPositionRecorded_ || !topArea_) return;
  originAnchorPosition_ = topArea_->Rect().Offset();
  originAnchorPositionRecorded_ = true;
}

void BannerUIOverlay::OnBannerAdsShow(bool isShown, Vec2 /*bannerSize*/) {
  Log(GetNode().Name() + " on banner ads show");
  if (bannerUI_) bannerUI_->SetActive(isShown);
  AdjustTopArea(isShown);
}

void BannerUIOverlay::SetupNotchData() {
  ReadNotch();
  Log(fmt::format("notch = {} pixels, have notch = {}, notch height = {}", GetNotchHeightPixel(),
                  state->haveNotch, state->notchHeight));
}

void BannerUIOverlay::SetupBannerUIHeight() {
  CalculateOffsetForBanner();
  if (bannerUI_) bannerUI_->Rect().SetHeight(state->bannerHeight);
}

void BannerUIOverlay::AdjustTopArea(bool isShown) {
  if (!topArea_ || isShown == topAreaAdjusted_) return;
  AnchoredRect& rect = topArea_->Rect();
  const Vec2 before = rect.Offset();
  // Both targets come from the recorded place, not from the current offset, so repeated shows and
  // hides do not drift: from -20 with a height of 50, showing gives -70 and hiding gives -20
  // again.
  rect.SetOffset(isShown ? originAnchorPosition_ - Vec2(0, state->bannerHeight)
                         : originAnchorPosition_);
  topAreaAdjusted_ = isShown;
  Log(fmt::format("top area moved from ({}, {}) to ({}, {})", before.x, before.y, rect.Offset().x,
                  rect.Offset().y));
}

void BannerUIOverlay::Log(std::string_view line) const {
  core::GameSystem::Log(line, core::LogLevel::Error);
}

}  // namespace purrlo::services
