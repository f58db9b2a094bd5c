#pragma once

#include "core/scene_instance.h"
#include "engine/draw/graphic.h"
#include "notes/tunables/screen_percentage_position.h"

namespace purrlo::notes {

// The mask that hides the part of a stretched tail below the cats' line once a cat bites into it.
// It stands at the cats' share of the screen height and covers the screen's width below that.
class TailSpriteMaskScaleWithScreen : public core::SceneInstance<TailSpriteMaskScaleWithScreen>,
                                      public IScreenPercentagePosition {
 public:
  // How much larger than the part of the screen it covers the mask is drawn.
  static constexpr float kOverscan = 1.5f;

  explicit TailSpriteMaskScaleWithScreen(SpriteMask& maskRenderer) : maskRenderer(maskRenderer) {}

  void SetPosition(float catScreenPercentage) override;
  SpriteMask& Mask() const { return maskRenderer; }

 private:
  void OnCreate() override { Register(); }

  SpriteMask& maskRenderer;
};

}  // namespace purrlo::notes
