/*
 * Draws shapes as a face and a rim, each an image on a node of its own.
 */
#include "screens/kit/shapes.h"

#include "engine/ui/stack.h"

namespace purrlo::screens::kit {

Image& Outlined(Node& node, const std::string& shape, Color color) {
  Node& rim = node.AddChild("Rim");
  // Each shape needs a second sprite for its rim: "ui/pill" goes with "ui/pill_rim".
  rim.Add<Image>(shape + "_rim");
  // Were the node to lay out its children as a stack, the rim would otherwise take a place among
  // them.
  rim.Add<StackItem>(StackItem::Options{.isIgnored = true});
  return node.Add<Image>(shape, color);
}

Node& AddCard(Node& parent, std::string name, Color rim, Color face, float rimWidth) {
  Node& card = parent.AddChild(std::move(name));
  card.Rect().Fill();
  // The rim goes in first so that the face, inset by rimWidth, covers all but its border.
  card.AddChild("Rim").Add<Image>("ui/panel", rim);
  Node& faceNode = card.AddChild("Face");
  faceNode.Rect().Fill(Insets::All(rimWidth));
  faceNode.Add<Image>("ui/panel", face);
  return card;
}

}  // namespace purrlo::screens::kit
