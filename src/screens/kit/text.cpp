/*
 * Fills the parent less the margins with an empty label, then hands it to a LocalizedText along
 * with whether the style has an outline.
 */
#include "screens/kit/text.h"

namespace purrlo::screens::kit {

services::LocalizedText& AddText(Node& parent, const std::string& key, const TextStyle& style,
                                 const Insets& margins) {
  Node& node = parent.AddChild("Text");
  node.Rect().Fill(margins);
  const bool isOutlined = style.outline > 0;
  return node.Add<services::LocalizedText>(node.Add<Label>("", style), key, isOutlined);
}

}  // namespace purrlo::screens::kit
