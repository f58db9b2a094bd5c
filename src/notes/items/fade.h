#pragma once

#include "engine/draw/sprite_view.h"
#include "engine/scene/node.h"

namespace purrlo::notes {

// Removes its node a few seconds after it starts, fading its sprite away at the end: a broken
// item on the floor does not stay.
class Fade : public Component {
 public:
  // Game seconds from start to removal.
  static constexpr float kLifeSeconds = 3;
  // The last part of them in which the sprite fades out.
  static constexpr float kFadeOutSeconds = 0.5f;

 private:
  void OnStart() override;

  SpriteView* rend = nullptr;
};

}  // namespace purrlo::notes
