#pragma once

#include "engine/draw/sprite_view.h"
#include "engine/scene/component.h"
#include "meta/themes/background_theme.h"

namespace purrlo::gameplay {

// The room behind the cats: the wall and the table of a theme, both hung on the shelf line, which
// is where its node stands.
class RoomBackdrop : public Component {
 public:
  RoomBackdrop(SpriteView& wall, SpriteView& table) : wall_(wall), table_(table) {}

  // The theme's room; a theme without one shows none.
  void Show(meta::BackgroundTheme theme);
  // The room of the theme in use.
  void ShowCurrent();

 private:
  void OnCreate() override { ShowCurrent(); }

  SpriteView& wall_;
  SpriteView& table_;
};

// Behind everything else in the world, at the shelf line `line`.
RoomBackdrop& BuildRoomBackdrop(Node& line);

// The wall's and the table's sheet of the theme in use, to read ahead of the scene.
std::string CurrentRoomSheet();

}  // namespace purrlo::gameplay
