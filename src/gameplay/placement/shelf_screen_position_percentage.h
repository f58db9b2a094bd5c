#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "gameplay/placement/cat_screen_percentage.h"
#include "notes/tunables/screen_percentage_position.h"

namespace purrlo::gameplay {

// Lines an image of the interface up with a cat's shelf: the image's anchor line goes where the
// cat meets its shelf on the screen. It is placed once the scene's cats are known and the share
// has come, and on every frame while the cats glide into the shop.
class ShelfScreenPositionPercentage : public Component, public notes::IScreenPercentagePosition {
 public:
  struct Parts {
    bool isLeftShelf;
    // On a canvas.
    Node& imageRect;
    // The cat on this side.
    CatScreenPercentage& cat;
  };

  explicit ShelfScreenPositionPercentage(const Parts& parts)
      : isLeftShelf(parts.isLeftShelf), imageRect(parts.imageRect), cat(parts.cat) {}

  void SetPosition(float catScreenPercentage) override;
  void UpdatePosition();
  // Places it, unless it has been placed already or the cats or the share are still to come.
  void TrySetPosition();
  void MoveShelf(bool isMove);
  void CatRefReady();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;

  bool isLeftShelf;
  Ref<Node> imageRect;
  Ref<CatScreenPercentage> cat;
  float catScreenPercentage = 0;
  bool canReadCatInfo = false;
  bool percentageLoaded = false;
  bool positionSet = false;
  bool isMove = false;
};

}  // namespace purrlo::gameplay
