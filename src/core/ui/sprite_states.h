#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// Shows one of two pictures on the image of its node, as a tab or a toggle is on or off.
class SpriteStates : public Component {
 public:
  SpriteStates(Sprite spriteActive, Sprite spriteInActive, bool useNativeSize = false)
      : spriteActive(std::move(spriteActive)),
        spriteInActive(std::move(spriteInActive)),
        useNativeSize(useNativeSize) {}

  void SetState(bool isActive);

  Sprite spriteActive;
  Sprite spriteInActive;
  // The image then takes the picture's own size.
  bool useNativeSize;
};

}  // namespace purrlo::core
