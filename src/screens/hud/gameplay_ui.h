#pragma once

#include <vector>

#include "core/ui/animated_ui.h"
#include "engine/base/ref.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "screens/hud/score_text.h"

namespace purrlo::screens {

// The HUD of a song as one group: the score, the song's progress and the pause button, which the
// canvas shows and hides together. With the setting that hides the game's interface the group is
// invisible, yet works all the same.
class GameplayUI : public Component {
 public:
  struct Parts {
    Group& group;
    ScoreText& scoreText;
    // The HUD's elements.
    std::vector<core::AnimatedUI*> gameplayUI;
  };

  explicit GameplayUI(const Parts& parts);

  // Animated, with the score as it stands; nothing when it is shown already. The flag is not read.
  void Show(bool isSettingOn);
  // Animated.
  void Hide();
  // At once.
  void SetDisappear();
  bool IsAppeared() const { return appeared; }

 private:
  void OnCreate() override;

  Ref<Group> group;
  Ref<ScoreText> scoreText;
  std::vector<Ref<core::AnimatedUI>> gameplayUI;
  bool appeared = false;
};

}  // namespace purrlo::screens
