/*
 * Starts two timers together: the fade waits 3 - 0.5 = 2.5 seconds, so it ends as the node is
 * destroyed.
 */
#include "notes/items/fade.h"

#include "engine/motion/tweening.h"
#include "engine/scene/node.h"

namespace purrlo::notes {

void Fade::OnStart() {
  rend = GetNode().Get<SpriteView>();
  Node& node = GetNode();
  if (rend != nullptr) {
    tween::Fade(*rend, 0, kFadeOutSeconds)
        .Delay(kLifeSeconds - kFadeOutSeconds)
        .Easing(Ease::Linear);
  }
  tween::After(node, kLifeSeconds, [&node] { node.Destroy(); });
}

}  // namespace purrlo::notes
