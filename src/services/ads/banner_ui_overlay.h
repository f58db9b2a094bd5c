#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::services {

// Keeps room at the top of an interface for the banner: a placeholder strip that shows while the
// banner does, and the top area moved clear of a notch meanwhile. The first overlay, or whoever
// asks first, also works out how far banner-aware layouts move down while a banner shows.
class BannerUIOverlay : public Component {
 public:
  // A banner is 50 density-independent pixels high, and there are 160 of those to the inch.
  static constexpr float kBannerHeightDp = 50;
  static constexpr float kDpPerInch = 160;

  // `bannerUI` is the placeholder; `topAreaRect` the top of the interface, which moves.
  BannerUIOverlay(Node& bannerUI, Node& topAreaRect) : bannerUI_(bannerUI), topArea_(topAreaRect) {}

  // Design pixels to a screen pixel on the main canvas. Until the home canvas plugs its own in,
  // that of a canvas that just fits the design screen.
  static void UseCanvasScaleFactor(std::function<float()> factor);
  static float CanvasScaleFactor();

  // The first call of a run works the heights out; later ones do nothing.
  static void CalculateOffsetForBanner();
  // The part of the screen's top that a notch takes.
  static float GetNotchHeightPixel();

  // In canvas units, and 0 until worked out.
  static float BannerHeight();
  static float ExtraOffsetTopOnBannerActive();
  static bool HaveNotch();
  static float NotchHeight();

 protected:
  virtual void OnBannerAdsShow(bool isShown, Vec2 bannerSize);
  virtual void ReadAndCalculateDataOnActivate();
  virtual void OnActivateEvent();
  virtual void OnDeactivateEvent() {}

 private:
  void OnActivate() override;
  void OnStart() override;
  void OnDeactivate() override { OnDeactivateEvent(); }

  void SetupNotchData();
  void SetupBannerUIHeight();
  // Below the banner while it shows.
  void AdjustTopArea(bool isShown);
  void Log(std::string_view line) const;

  Ref<Node> bannerUI_;
  Ref<Node> topArea_;
  bool topAreaAdjusted_ = false;
  Vec2 originAnchorPosition_{0};
  bool originAnchorPositionRecorded_ = false;
};

}  // namespace purrlo::services
