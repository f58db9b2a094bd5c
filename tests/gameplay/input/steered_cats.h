#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/states/states_manager.h"
#include "gameplay/input/cat_controls.h"
#include "support/test_engine.h"

namespace purrlo::test {

// Two cats on their halves of the table, steered through the two touch panels that cover the
// screen, with a state machine that can be told to play. Positions are screen pixels from the
// top left, as the driver takes them.
class SteeredCats : public testing::Test {
 protected:
  explicit SteeredCats(Vec2 screen = {540, 960});

  // Home, then ActionPhase, then Playing.
  void Play();
  void Change(core::GameState state);
  void Frames(int count);
  // Long enough for a glide to end.
  void Settle() { Frames(40); }

  // Points in the middle of the height of each half.
  Vec2 OnLeft(float dx = 0) const;
  Vec2 OnRight(float dx = 0) const;

  // What the panels have told since the last call, such as "left down" or "right move 15 0".
  std::vector<std::string> Heard();

  TestEngine engine;
  core::StatesManager* states = nullptr;
  gameplay::CatMovement* left = nullptr;
  gameplay::CatMovement* right = nullptr;
  gameplay::CatSwipeControl* leftPanel = nullptr;
  gameplay::CatSwipeControl* rightPanel = nullptr;
  // The body's horizontal scale, as each cat last turned it.
  float leftFacing = 0;
  float rightFacing = 0;

 private:
  void Build(Node& scene);

  std::vector<std::string> heard_;
  Scope listening_;
};

}  // namespace purrlo::test
