#pragma once

#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "screens/kit/placing.h"

namespace purrlo::test {

// The home canvas's strip at the top of the safe area, where the HUD and the lives row stand.
inline Node& AddTopArea(Node& root) {
  constexpr float kTopAreaHeight = 420;
  Node& safe = AddSafeArea(AddCanvas(root, "HomeCanvas"));
  Node& topArea = screens::kit::AddAt(safe, "TopArea", anchor::kTop, {0, 0}, {0, kTopAreaHeight});
  topArea.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  return topArea;
}

}  // namespace purrlo::test
