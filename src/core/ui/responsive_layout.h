#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// Tells the layouts that follow the cats that the cats have been placed.
class ResponsiveLayout {
 public:
  static inline Event<> OnLayoutUpdate;

  static void UpdateLayout() { OnLayoutUpdate.Raise(); }
};

// Lines the home screen's areas up with the cats: the middle area at the height of the cats' heads,
// and the top area down to the speech bubble.
class ResponsiveLayoutHome : public Component {
 public:
  struct Parts {
    // In the world, seen through the main camera.
    Node& catTop;
    // On the canvas.
    Node& bubbleTop;
    Node& midArea;
    Node& topArea;
  };

  explicit ResponsiveLayoutHome(const Parts& parts)
      : catTop_(parts.catTop),
        bubbleTop_(parts.bubbleTop),
        midArea_(parts.midArea),
        topArea_(parts.topArea) {}

 private:
  void OnActivate() override;
  void Align();

  Ref<Node> catTop_;
  Ref<Node> bubbleTop_;
  Ref<Node> midArea_;
  Ref<Node> topArea_;
};

}  // namespace purrlo::core
