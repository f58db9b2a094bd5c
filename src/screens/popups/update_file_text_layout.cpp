/*
 * Places a line of text along the bottom of the canvas. The component sits on the outer node,
 * which stays active while the text below it is hidden.
 */
#include "screens/popups/update_file_text_layout.h"

#include "screens/kit/look.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {
namespace {

constexpr const char* kTextKey = "font_updating";
constexpr float kTextSize = kit::kSmallestText;
constexpr float kHeight = 96;
constexpr float kBottomMargin = 48;
constexpr float kSideMargin = 60;

}  // namespace

services::UpdateFileText& BuildUpdateFileText(Node& canvas) {
  Node& node = canvas.AddChild("UpdateFileText");
  // Both anchors lie on the bottom edge, so the top margin of -48 - 96 = -144 sets the strip's top
  // 144 above it.
  node.Rect()
      .SetAnchors({anchor::kBottomLeft, anchor::kBottomRight})
      .SetMargins({kSideMargin, -kBottomMargin - kHeight, kSideMargin, kBottomMargin});
  Node& text = node.AddChild("Text");
  text.Rect().Fill();
  Label& label = text.Add<Label>("", kit::OverRoom(kTextSize));
  text.Add<services::LocalizedText>(label, kTextKey);
  text.SetActive(false);
  return node.Add<services::UpdateFileText>(text);
}

}  // namespace purrlo::screens
