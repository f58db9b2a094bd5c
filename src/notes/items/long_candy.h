#pragma once

#include "engine/base/geometry.h"
#include "engine/draw/line_view.h"
#include "engine/scene/node.h"

namespace purrlo::notes {

// Candy's long note: a line between two points with a texture that scrolls along it. While a cat
// eats the note the lower end stays at the sync bar, so the line shortens as it passes the mouth.
class LongCandy : public Component {
 public:
  struct Parts {
    LineView* line = nullptr;
    // Texture widths a second.
    float scrollSpeed = 0;
    // Texture repeats a world unit of line.
    float textureLengthScale = 3;
    // The two ends, children of the tail.
    Node* start = nullptr;
    Node* end = nullptr;
    // Developer mode: the ends follow their own world positions.
    bool test = false;
  };

  explicit LongCandy(Parts parts);

  void SetPointsLocalPosition(Vec2 startLocalPosition, Vec2 endLocalPosition);
  void SetPointWorldPosition();

  bool IsHittingCat() const { return isHittingCat; }
  float CurrentOffsetX() const { return currentOffsetX; }

 private:
  void OnActivate() override;
  void OnFrame() override;

  LineView* line;
  float scrollSpeed;
  float textureLengthScale;
  Node* start;
  Node* end;
  bool test;
  // Where the line begins while no cat eats it.
  Vec2 startPoint{0};
  float currentOffsetX = 0;
  bool isActive = true;
  bool isHittingCat = false;
};

}  // namespace purrlo::notes
