#pragma once

#include <optional>
#include <string>

#include "engine/draw/graphic.h"
#include "engine/scene/anchored_rect.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"

namespace purrlo::engine {

// Sizes are in design pixels.
struct TextStyle {
  float size = 48;
  // When given, a text that does not fit shrinks, down to this size.
  float minSize = 0;
  Color color;
  // How far the outline reaches beyond the glyphs, at the full size.
  float outline = 0;
  Color outlineColor = kBlack;
  // The point of the rectangle that the text keeps to.
  Vec2 align = anchor::kCenter;
  bool wraps = true;
};

// A text, within its node's rectangle or, in the world, around the node.
class Label : public Graphic, public Measurable {
 public:
  Label(std::string text, const TextStyle& style);

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  // Its colour is that of the label, which can also be set and faded directly.
  TextStyle Style() const;
  void SetStyle(const TextStyle& style);

  // What it has shrunk to.
  float ShownSize() { return Fit().size; }
  int LineCount() { return static_cast<int>(Fit().broken.lines.size()); }
  // It does not fit even at its smallest, or no font has one of its characters.
  bool Overflows();
  // The middle of the last line's end, seen from the node.
  Vec2 EndOfText();

  // At the full size: the width without wrapping, and the height at the present width.
  float PreferredLength(int axis) override;

 private:
  struct Fitted {
    Vec2 room;
    float size;
    TextLayout::Lines broken;
    bool fits;
  };

  void Paint(const Painter& painter) override;
  void PaintGlyphs(const Painter& painter, int pixelSize, int outline);

  void Remeasure();
  const TextLayout& Measured();
  Vec2 Room() const;
  Fitted BreakAt(float size, Vec2 room);
  const Fitted& Fit();
  // The middle of the line's left end.
  Vec2 LineStart(std::size_t line);

  std::string text_;
  Font font_;
  TextStyle style_;

  // Each is worked out when it is first needed.
  std::optional<TextLayout> measured_;
  std::optional<float> unwrappedWidth_;
  std::optional<Fitted> atFullSize_;
  std::optional<Fitted> fitted_;
};

}  // namespace purrlo::engine
