#include "screens/kit/shapes.h"

#include "engine/ui/stack.h"

namespace purrlo::screens::kit {

Image& Outlined(Node& node, const std::string& shape, Color color) {
  Node& rim = node.AddChild("Rim");
  rim.Add<Image>(shape + "_rim");
  rim.Add<StackItem>(StackItem::Options{.isIgnored = true});
  return node.Add<Image>(shape, color);
}

}  // namespace purrlo::screens::kit
