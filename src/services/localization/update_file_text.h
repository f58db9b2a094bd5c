#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::services {

// Tells the player that fonts are being fetched behind the scene, when that takes long enough to
// be noticed. The text is hidden as soon as the fetch has an outcome.
class UpdateFileText : public Component {
 public:
  // Real time, so that a pause does not hold it back.
  static constexpr double EnableTextDelay = 3.0;

  // The text is a node of its own, hidden until it is shown.
  explicit UpdateFileText(Node& text) : text_(text) {}

  void EnableText();
  void DisableText();

 private:
  void OnActivate() override;
  static Routine ShowLater(Ref<UpdateFileText> self);

  Ref<Node> text_;
  bool textEnabled_ = false;
  RunningRoutine showing_;
};

}  // namespace purrlo::services
