#include "screens/kit/ribbon.h"

#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens::kit {
namespace {

// The band is the upper part of the shape; the folds below and beside it stay clear of the title.
constexpr Insets kTitleMargins{.left = 96, .top = 8, .right = 96, .bottom = 40};

}  // namespace

RibbonParts AddRibbon(Node& parent, const std::string& key, Color color, float width) {
  Node& node = parent.AddChild("Ribbon");
  node.Rect().Place(anchor::kCenter, {0, 0}, {width, kRibbonHeight});
  Image& face = Outlined(node, "ui/ribbon", color);
  services::LocalizedText& title = AddText(node, key, OverRoom(kTitleText), kTitleMargins);
  return {node, face, title};
}

}  // namespace purrlo::screens::kit
