#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "gameplay/world/backdrop_piece.h"
#include "meta/themes/background_theme.h"

namespace purrlo::gameplay {

// What the room shows for one theme: its wall, its table and whatever else belongs to it.
class BackgroundObjects : public Component {
 public:
  BackgroundObjects(meta::BackgroundTheme theme, std::vector<BackdropPiece> objects)
      : theme(theme), objects(std::move(objects)) {}

  void Show();
  // Unless `keepDressed`, the objects let go of their pictures, and so of the theme's sheet.
  void Hide(bool keepDressed);
  bool IsShown() const;

  const meta::BackgroundTheme theme;
  std::vector<BackdropPiece> objects;
};

}  // namespace purrlo::gameplay
