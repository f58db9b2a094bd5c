#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace purrlo::app {

// The first scene: the splash picture, whose start-up takes the game to "Main".
void BuildLoadingScene(Node& root);
// The scene of play: the room, the two cats and their songs.
void BuildMainScene(Node& root);
// The tower, which the home menu's house opens.
void BuildBuildingScene(Node& root);
// The developer's scene of the cats' animations, which the settings screen opens in admin mode.
void BuildAnimationTestingScene(Node& root);
// What "Main", "Building" and "Animation Testing" read ahead while the loading screen shows.
std::vector<std::function<void()>> MainScenePreparations();
std::vector<std::function<void()>> BuildingScenePreparations();
std::vector<std::function<void()>> AnimationTestingScenePreparations();

}  // namespace purrlo::app
