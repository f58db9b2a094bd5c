#pragma once

namespace purrlo::gameplay {

// The row of life icons, as the gameplay scene's manager tells it of the lives left. The in-game
// interface shows it; until it does, the manager keeps the count alone.
class LifeRow {
 public:
  virtual ~LifeRow() = default;

  // A full row of `lives` icons.
  virtual void Initialize(int lives) = 0;
  // Greys out the icons beyond `lives`.
  virtual void SetLife(int lives) = 0;
  // Every icon full again.
  virtual void ResetToMax() = 0;
};

}  // namespace purrlo::gameplay
