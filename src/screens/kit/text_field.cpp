#include "screens/kit/text_field.h"

#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens::kit {
namespace {

constexpr float kFieldText = kBodyText;
constexpr Insets kInside{.left = 36, .top = 12, .right = 36, .bottom = 12};
constexpr Vec2 kCaretSize{5, 56};
// The hint is a suggestion, softer than what the player writes.
constexpr float kHintAlpha = 0.45f;

TextStyle FromTheLeft() {
  TextStyle style = OnPaper(kFieldText);
  style.align = anchor::kLeft;
  style.wraps = false;
  // The text slides rather than shrinks as it grows.
  style.minSize = 0;
  return style;
}

}  // namespace

TextField& AddTextField(Node& parent, std::string name, const std::string& hintKey) {
  Node& node = parent.AddChild(std::move(name));
  Outlined(node, "ui/panel", kCream);
  Node& inside = node.AddChild("Inside");
  inside.Rect().Fill(kInside);
  inside.Add<Clip>();

  services::LocalizedText& hint = AddText(inside, hintKey, FromTheLeft());
  hint.GetNode().SetName("Hint");
  hint.GetLabel().SetAlpha(kHintAlpha);
  // Without a key it shows what is typed, in the language's font.
  services::LocalizedText& text = AddText(inside, "", FromTheLeft());
  Node& caret = text.GetNode().AddChild("Caret");
  caret.Rect().Place(anchor::kLeft, {0, 0}, kCaretSize);
  caret.Add<Image>(kPink);
  return node.Add<TextField>(text.GetLabel(), caret, &hint.GetNode());
}

}  // namespace purrlo::screens::kit
