#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "gameplay/world/backdrop_piece.h"
#include "gameplay/world/background_objects.h"
#include "meta/themes/background_theme.h"

namespace purrlo::gameplay {

// Dresses the room behind the cats: the group of the stored theme, or of a theme that the theme
// screen previews, or, while the shop is open, the shop's own backdrop instead of any room. One
// group at most shows at a time. Only the room of the stored theme keeps its sheet while it is
// hidden; any other lets go of it, so that looking through the themes does not fill the memory.
class GameBackground : public Component {
 public:
  struct Parts {
    // Where the shop's backdrop hangs: at the staged cats' mouths.
    Node& shopStage;
    std::vector<BackdropPiece> shopObjects;
    // In scene order; the first of a theme is the one that shows.
    std::vector<BackgroundObjects*> themeObjects;
    // The world height of the staged cats' mouths as things are now.
    std::function<float()> stagedMouthY;
  };

  explicit GameBackground(Parts parts);

  // The room of `theme`, or of the stored theme when `showCurrentTheme`; none for a theme that
  // has no group.
  void ShowBackground(bool showCurrentTheme, meta::BackgroundTheme theme);
  void OnShopOpen();
  void OnShopClose();
  void OnThemeClose();

  meta::BackgroundTheme CurrentTheme() const { return currentTheme; }
  // The setting `Theme`, which the theme in use writes.
  static meta::BackgroundTheme StoredTheme();

 private:
  void OnCreate() override { currentTheme = StoredTheme(); }
  void OnActivate() override;
  void OnStart() override { ShowBackground(true, meta::BackgroundTheme::Default); }

  void HideThemes();
  void PlaceShopStage(float seconds);

  Ref<Node> shopStage;
  std::vector<BackdropPiece> shopObjects;
  std::vector<Ref<BackgroundObjects>> themeObjects;
  std::function<float()> stagedMouthY;
  meta::BackgroundTheme currentTheme = meta::BackgroundTheme::Default;
  bool isShopOpen = false;
};

// The rooms of every theme, hung on the shelf line `line`, and the shop's backdrop, in `world`,
// all behind everything else. Only the stored theme's room is dressed now; the others are dressed
// when they first show.
GameBackground& BuildGameBackground(Node& world, Node& line, std::function<float()> stagedMouthY);

// The sheet of the stored theme's room, to read ahead of the scene.
std::string CurrentRoomSheet();

}  // namespace purrlo::gameplay
