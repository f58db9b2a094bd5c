#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "gameplay/placement/shelf_under_position.h"
#include "notes/tunables/screen_percentage_position.h"

namespace purrlo::gameplay {

// Stretches an image of the interface across the screen from its bottom edge up to the shelf
// line, wherever the shelf line has been placed: the table that the cats' shelves stand over.
class LayerScreenPositonPercentage : public Component, public notes::IScreenPercentagePosition {
 public:
  // `imageRect` is on a canvas.
  explicit LayerScreenPositonPercentage(Node& imageRect) : imageRect(imageRect) {}

  // The share is only noted: the layer measures the shelf line itself.
  void SetPosition(float catScreenPercentage) override;

 private:
  void OnFrame() override;

  Ref<Node> imageRect;
  float catScreenPercentage = 0;
  bool percentageLoaded = false;
  bool positionSet = false;
  Ref<ShelfUnderPosition> shelfPosition;
};

}  // namespace purrlo::gameplay
