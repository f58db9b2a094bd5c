/*
 * Builds the root node of an interface and its safe area, both sized from the current device.
 */
#include "engine/draw/canvas.h"

#include "engine/scene/node.h"
#include "engine/system/device.h"

namespace purrlo::engine {

Node& AddCanvas(Node& parent, std::string name, Sorting sorting) {
  const Device& device = Device::Current();
  Node& node = parent.AddChild(std::move(name));
  node.SetScale(device.DesignScale());
  // Size and scale cancel out: a 540x960 screen at scale 0.5 gets a rectangle of 1080x1920 design
  // pixels.
  node.Rect().Place(anchor::kCenter, device.Screen().Center(),
                    device.screenSize / device.DesignScale());
  node.Add<Canvas>(sorting);
  return node;
}

Node& AddSafeArea(Node& canvas) {
  const Device& device = Device::Current();
  const Box safe = device.SafeArea();
  Node& node = canvas.AddChild("SafeArea");
  // Fractions of the screen serve as anchors because the canvas covers exactly that.
  node.Rect().SetAnchors({safe.min / device.screenSize, safe.max / device.screenSize});
  return node;
}

}  // namespace purrlo::engine
