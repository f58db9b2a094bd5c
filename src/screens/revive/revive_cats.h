#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/window.h"
#include "gameplay/cats/character_animation.h"

namespace purrlo::screens {

// The player's own two cats on the revive offer, dressed as they play, each time it opens: the
// left one in tears, the right one still hoping.
class ReviveCats : public Component {
 public:
  ReviveCats(Window& window, gameplay::CharacterAnimation& left,
             gameplay::CharacterAnimation& right)
      : window_(window), left_(left), right_(right) {}

 private:
  void OnCreate() override;
  void Dress();

  Ref<Window> window_;
  Ref<gameplay::CharacterAnimation> left_;
  Ref<gameplay::CharacterAnimation> right_;
};

}  // namespace purrlo::screens
