#include "screens/loading/loading_layout.h"

#include "engine/draw/canvas.h"
#include "screens/kit/look.h"

namespace purrlo::screens {

Image& BuildLoadingScreen(Node& root) {
  Node& canvas = AddCanvas(root, "LoadingScreen");
  canvas.Add<Image>(kit::kCream);
  canvas.AddChild("Title").Add<Label>("Purrlo Cats", kit::OverRoom(160));
  Node& bar = canvas.AddChild("Bar");
  bar.Rect().Place(anchor::kBottom, {0, 300}, {676, 40});
  return bar.Add<Image>("ui/bar_fill");
}

}  // namespace purrlo::screens
