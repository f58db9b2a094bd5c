#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::gameplay {

// One heart of the lives row: full while its life is left, greyed out once it is lost, and marked
// as an added heart by a badge of its own.
class LifeIcon : public Component {
 public:
  struct Parts {
    Node& active;
    Node& inActive;
    Node& extra;
  };

  explicit LifeIcon(const Parts& parts)
      : active(parts.active), inActive(parts.inActive), extra(parts.extra) {}

  void SetState(bool isActive, bool isActiveExtra);

  bool IsFull() const { return active && active->IsActiveSelf(); }
  bool HasExtra() const { return extra && extra->IsActiveSelf(); }

 private:
  Ref<Node> active;
  Ref<Node> inActive;
  Ref<Node> extra;
};

}  // namespace purrlo::gameplay
