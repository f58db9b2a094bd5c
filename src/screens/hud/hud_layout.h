#pragma once

#include "core/ui/animated_ui.h"
#include "engine/scene/node.h"
#include "screens/hud/gameplay_ui.h"
#include "screens/hud/pause_btn.h"
#include "screens/hud/song_progression_bar.h"

namespace purrlo::screens {

struct HudParts {
  GameplayUI& gameplayUI;
  SongProgressionBar& progressionBar;
  core::AnimatedUI& scoreElement;
  core::AnimatedUI& progressionElement;
  PauseBtn& pauseButton;
};

// The HUD of a song in the strip along the top of `topArea`, as the play frame shows it: the star
// bar in the middle, the pause button at the right, and the score large under the bar. The left of
// the strip is left to the lives row.
HudParts BuildHud(Node& topArea);

}  // namespace purrlo::screens
