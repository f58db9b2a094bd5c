#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "gameplay/input/cat_controls.h"
#include "gameplay/world/gameplay_cat.h"
#include "notes/note_engine.h"

namespace purrlo::gameplay {

class GameplaySceneManager;
class GameBackground;
class WeddingThemeSetting;

struct GameplayWorld {
  GameplaySceneManager& manager;
  // Holds both cats and their shelves.
  Node& characterGroup;
  GameplayCat left;
  GameplayCat right;
  notes::NoteEngine notes;
  CatTouchPanels panels;
  GameBackground& background;
  WeddingThemeSetting& weddingDressing;
};

// The play of the scene "Main" in its `root`: the rooms of the themes and the shop's backdrop, the
// wedding dressing, the two cats on their shelves, the note engine with its sync bar at the cats'
// mouths on any screen shape, the floor, the stars and the bonus coins, the scene's manager with
// the extra-hearts booster, and a canvas with a touch panel over each half of the screen. The
// floor's hits go to the miss rule and the food's points to the score.
GameplayWorld BuildGameplayWorld(Node& root);

// The sheets that the first frames of the world would otherwise stall on.
std::vector<std::string> GameplayWorldSheets();

}  // namespace purrlo::gameplay
