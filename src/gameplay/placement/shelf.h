#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::gameplay {

// A cat's shelf in the world, whose outline lights up when the shop picks its cat.
class Shelf : public Component {
 public:
  explicit Shelf(Node& outline) : outline(outline) {}

  // Shows or hides the outline.
  void SetActive(bool isActive);

 private:
  void OnCreate() override { SetActive(false); }

  Ref<Node> outline;
};

}  // namespace purrlo::gameplay
