#pragma once

#include <vector>

#include "core/states/game_state.h"
#include "core/ui/canvas_util.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// What a rectangle moves to make room for the banner: its anchors, or its offsets from them.
enum class RectTransformProperty { Anchor, Offset };

// Moves a rectangle down while the banner shows at the top of the screen, and back when it hides.
// It always works from the rectangle as it was made, so that moves never add up.
class RectTransformWithBanner : public Component {
 public:
  struct Options {
    RectTransformProperty property = RectTransformProperty::Anchor;
    // Where the banner may have changed unseen: on entering these it looks again, a frame later.
    std::vector<GameState> updateOnStates;
    // The bottom edge moves too, so that the rectangle keeps its height.
    bool moveBottom = false;
    // When not given, that of the canvas above it.
    CanvasUtil* canvasUtil = nullptr;
  };

  explicit RectTransformWithBanner(Options options)
      : options_(std::move(options)), canvasUtil_(options_.canvasUtil) {}

  void UpdateWithBanner(bool bannerVisible);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override;

  Options options_;
  Ref<CanvasUtil> canvasUtil_;
  // As the rectangle was made: its upper and lower anchor y, and its upper and lower offset y.
  float anchorTop_ = 0;
  float anchorBottom_ = 0;
  float offsetTop_ = 0;
  float offsetBottom_ = 0;
  float scaleFactor_ = 1;
  bool isStarted_ = false;
};

}  // namespace purrlo::core
