#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_area.h"

namespace purrlo::screens::kit {

// A star that has been earned or not, as the result screen lights them: one image with a picture
// for each state, and a short zoom for the moment it lights.
class StarUI : public Component {
 public:
  static constexpr float kZoomScale = 1.2f;
  // Each way.
  static constexpr float kZoomSeconds = 0.1f;

  struct Sprites {
    Sprite active;
    Sprite inActiveUnselected;
    Sprite inActiveSelected;
  };

  StarUI(Image& starImage, Sprites sprites, bool useNativeSize = false);

  void SetActive(bool isActive);
  // Only an unearned star looks different while selected.
  void SetSelected(bool isSelected);
  void Zoom();

  bool IsStarActive() const { return isActive_; }
  bool IsSelected() const { return isSelected_; }

 private:
  // The star swells from the scale that it was given, whatever that is.
  void OnCreate() override { originalScale_ = GetNode().Scale(); }
  void ShowState();

  Ref<Image> starImage_;
  Sprites sprites_;
  bool useNativeSize_;
  Vec2 originalScale_{1};
  bool isActive_ = false;
  bool isSelected_ = false;
};

// One star of the rating pop-up: a lit and an unlit look, and a touch that tells which star it is,
// so that the pop-up can light the stars up to it.
class Star : public TouchArea {
 public:
  Star(Node& active, Node& inActive) : active_(active), inActive_(inActive) {}

  Event<int> onPress;

  void SetIndex(int index) { index_ = index; }
  void SetState(bool isActive);
  bool IsStarActive() const { return isActive_; }

 private:
  void OnPointerDown(const Pointer&) override { onPress.Raise(index_); }

  Ref<Node> active_;
  Ref<Node> inActive_;
  int index_ = 0;
  bool isActive_ = false;
};

}  // namespace purrlo::screens::kit
