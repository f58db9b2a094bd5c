#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "gameplay/world/backdrop_piece.h"

namespace purrlo::gameplay {

// Puts up the wedding dressing over whatever room shows, when the developer setting
// `WeddingTheme` is on as the scene starts. A change of the setting shows in the next scene.
class WeddingThemeSetting : public Component {
 public:
  // Real seconds after the scene starts, once everything has been placed.
  static constexpr float kDelaySeconds = 0.1f;

  struct Parts {
    // Shown, and dressed, only when the setting is on.
    std::vector<BackdropPiece> enableOnWedding;
    // Shown only when it is off.
    std::vector<Ref<Node>> disableOnWedding;
    // Moved between two local places.
    std::vector<Ref<Node>> positionChanged;
    Vec2 orginalPosition{0};
    Vec2 weddingPosition{0};
  };

  explicit WeddingThemeSetting(Parts parts) : parts_(std::move(parts)) {}

 private:
  void OnStart() override { StartRoutine(ApplyLater(*this)); }

  static Routine ApplyLater(Ref<WeddingThemeSetting> setting);
  void Apply(bool isOn);

  Parts parts_;
};

// The canopy at the top edge of the screen and the garland along the shelf line `line`, in front
// of the room's wall and table, in `world`.
WeddingThemeSetting& BuildWeddingDressing(Node& world, Node& line);

// The dressing's sheet, when the setting will put it up.
std::vector<std::string> WeddingDressingSheets();

}  // namespace purrlo::gameplay
