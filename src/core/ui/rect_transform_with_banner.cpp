/*
 * Moves a rectangle down by the banner's extra offset while the banner shows, and back when it
 * hides. OnCreate records the resting margins and anchors, and each update starts from those, so
 * repeated updates never add up. Updates come from banner changes, from chosen game states a frame
 * later, and from activation.
 */
#include "core/ui/rect_transform_with_banner.h"

#include <algorithm>

#include "core/states/states_manager.h"
#include "core/ui/banner_state.h"
#include "engine/base/log.h"
#include "engine/scene/next_frame.h"
#include "engine/scene/node.h"
#include "engine/system/device.h"

namespace purrlo::core {

void RectTransformWithBanner::OnCreate() {
  const AnchoredRect& rect = GetNode().Rect();
  anchorTop_ = rect.Anchors().max.y;
  anchorBottom_ = rect.Anchors().min.y;
  offsetTop_ = -rect.Margins().top;
  offsetBottom_ = rect.Margins().bottom;
  if (!canvasUtil_) canvasUtil_ = GetNode().GetAbove<CanvasUtil>();
  if (!canvasUtil_) {
    Log::Error("Canvas Util not found on object {}", GetNode().Name());
    return;
  }
  scaleFactor_ = canvasUtil_->ScaleFactor();
}

void RectTransformWithBanner::OnActivate() {
  Follow(BannerState::OnChanged, [this](bool isShown) { UpdateWithBanner(isShown); });
  Follow(StatesManager::OnGameStateChanged, [this](GameState state) {
    if (std::ranges::find(options_.updateOnStates, state) == options_.updateOnStates.end()) return;
    CallNextFrame(WhileActive(), [this] { UpdateWithBanner(BannerState::IsShown()); });
  });
  // The first activation comes before OnStart, which does the first update; later ones must catch
  // up with changes here.
  if (isStarted_) UpdateWithBanner(BannerState::IsShown());
}

void RectTransformWithBanner::OnStart() {
  isStarted_ = true;
  UpdateWithBanner(BannerState::IsShown());
}

void RectTransformWithBanner::UpdateWithBanner(bool bannerVisible) {
  const float extra = bannerVisible ? BannerState::ExtraTopOffset() : 0;
  AnchoredRect& rect = GetNode().Rect();
  if (options_.property == RectTransformProperty::Offset) {
    Insets margins = rect.Margins();
    // A top margin of 20 is kept as -20; with an extra of 150 it becomes 170. Taking the same 150
    // off the bottom margin keeps the height.
    margins.top = -(offsetTop_ - extra);
    if (options_.moveBottom) margins.bottom = offsetBottom_ - extra;
    rect.SetMargins(margins);
    return;
  }
  // The banner's height as a share of the screen.
  const float share = extra / scaleFactor_ / Device::Current().screenSize.y;
  Box anchors = rect.Anchors();
  // An extra of 150 at a scale factor of 0.5 is 300 pixels; on a screen 4800 high that is 0.0625,
  // so an anchor at 1 goes to 0.9375.
  anchors.max.y = anchorTop_ - share;
  if (options_.moveBottom) anchors.min.y = anchorBottom_ - share;
  rect.SetAnchors(anchors);
}

}  // namespace purrlo::core
