/*
 * Draws a text in its node's rectangle, wrapped, aligned and, where the style allows, shrunk to
 * fit. Measured lays the text out once in ems, Fit breaks that layout for the present room and
 * size, and LineStart and PaintGlyphs place the result. The results are cached: a change of text,
 * font or style must go through Remeasure, while a change of room is noticed by comparison.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/node.h"
#include "engine/system/device.h"
#include "engine/text/glyph_cache.h"

namespace purrlo::engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.25f;
constexpr float kBaselineBelowMiddle = 0.35f;

constexpr float kShrinkStep = 0.96f;
// In design pixels. A label that was given its preferred size must not wrap over a rounding error.
constexpr float kSlack = 0.05f;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

}  // namespace

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)) {
  SetStyle(style);
}

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Remeasure();
}

void Label::SetFont(const Font& font) {
  if (std::exchange(font_, font) != font) Remeasure();
}

TextStyle Label::Style() const {
  TextStyle style = style_;
  // Paint uses this field and not the copy in style_, so this is the current colour.
  style.color = color;
  return style;
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  color = style.color;
  Remeasure();
}

bool Label::Overflows() {
  // Even an empty text has one line, which a low rectangle could not hold.
  return !text_.empty() && (!Fit().fits || Measured().LacksGlyph());
}

Vec2 Label::EndOfText() {
  const std::vector<TextLayout::Line>& lines = Fit().broken.lines;
  return LineStart(lines.size() - 1) + Vec2(lines.back().width * Fit().size, 0);
}

float Label::PreferredLength(int axis) {
  if (axis == 0) {
    if (!unwrappedWidth_) unwrappedWidth_ = Measured().Break(kUnbounded).width * style_.size;
    return *unwrappedWidth_;
  }
  const Vec2 room{Room().x, kUnbounded};
  // Only the width can differ between the rooms compared here, as the height is unbounded in both.
  if (!atFullSize_ || atFullSize_->room != room) atFullSize_ = BreakAt(style_.size, room);
  return atFullSize_->broken.lines.size() * kLineHeight * style_.size;
}

void Label::Paint(const Painter& painter) {
  const float scale = glm::length(painter.toScreen.yAxis) * Device::Current().zoom;
  const int pixelSize = GlyphCache::PixelSizeFor(Fit().size * scale);
  // All outlines go first, so that none lies over the glyph before it.
  if (style_.outline > 0) {
    // The stroke keeps its share of the text: 2 on a size of 40, drawn at 64 pixels, is 3.2 and so
    // 3. A result of 0 is raised to 1 below, as 0 would ask for the glyph itself.
    const int outline = static_cast<int>(std::lround(style_.outline / style_.size * pixelSize));
    // It fades sooner than the glyphs, through which it would otherwise show as mud.
    const float opacity = painter.tint.a * color.a;
    // At a colour alpha of 0.5 and a tint alpha of 1 the factor is 0.25, against 0.5 for the
    // glyphs.
    const Color outlineColor = style_.outlineColor * kWhite.WithAlpha(color.a * opacity);
    PaintGlyphs(painter.Tinted(outlineColor), pixelSize, std::max(outline, 1));
  }
  PaintGlyphs(painter.Tinted(color), pixelSize, 0);
}

void Label::PaintGlyphs(const Painter& painter, int pixelSize, int outline) {
  const Fitted& fitted = Fit();
  const std::vector<TextLayout::Glyph>& glyphs = Measured().Glyphs();
  const Vec2 pixelsToDesign(fitted.size / pixelSize);

  for (std::size_t index = 0; index < fitted.broken.lines.size(); ++index) {
    const TextLayout::Line& line = fitted.broken.lines[index];
    const Vec2 start = LineStart(index);
    // Of a long text in a scroll view, only the lines in sight are worth drawing glyphs for.
    const Box reach{start - fitted.size, start + Vec2(line.width + 1, 1) * fitted.size};
    if (!painter.clip.Overlaps(painter.toScreen * reach)) continue;

    // LineStart gives the middle of the line's height, but glyph boxes count from the baseline.
    const Vec2 pen = start - Vec2(0, kBaselineBelowMiddle * fitted.size);
    const Painter onLine = painter.Within(Affine::From(pen, 0, pixelsToDesign));
    Vec2 travelled{0};
    for (std::size_t i = line.first; i < line.end; ++i) {
      const auto& [character, face, advance] = glyphs[i];
      const Patch& patch = GlyphCache::Get({face, character, pixelSize, outline});
      if (patch.texture != nullptr) {
        onLine.Paint(patch.Over({patch.box.min + travelled, patch.box.max + travelled}));
      }
      // Blanks move the pen too, though they paint nothing.
      travelled.x += advance * pixelSize;
    }
  }
}

void Label::Remeasure() {
  measured_.reset();
  unwrappedWidth_.reset();
  atFullSize_.reset();
  fitted_.reset();
}

const TextLayout& Label::Measured() {
  if (!measured_) measured_.emplace(text_, font_);
  return *measured_;
}

Vec2 Label::Room() const {
  return GetNode().HasRect() ? GetNode().Rect().Size() : Vec2(kUnbounded);
}

Label::Fitted Label::BreakAt(float size, Vec2 room) {
  const Vec2 ems = (room + kSlack) / size;
  TextLayout::Lines broken = Measured().Break(style_.wraps ? ems.x : kUnbounded);
  // A cut word counts as a misfit, so Fit tries smaller sizes before it settles for a split word.
  const bool fits =
      !broken.splitsWord && broken.width <= ems.x && broken.lines.size() * kLineHeight <= ems.y;
  return {room, size, std::move(broken), fits};
}

const Label::Fitted& Label::Fit() {
  const Vec2 room = Room();
  if (fitted_ && fitted_->room == room) return *fitted_;

  fitted_ = BreakAt(style_.size, room);
  // From 40 the sizes go 38.4, 36.9 and so on. The last one is exactly minSize, which ends the
  // loop even if the text still does not fit. A minSize of 0 turns shrinking off.
  while (!fitted_->fits && style_.minSize > 0 && fitted_->size > style_.minSize) {
    fitted_ = BreakAt(std::max(fitted_->size * kShrinkStep, style_.minSize), room);
  }
  return *fitted_;
}

Vec2 Label::LineStart(std::size_t line) {
  const Fitted& fitted = Fit();
  const Box area = GetNode().HasRect() ? GetNode().Rect().Local() : Box();
  const Vec2 mark = area.At(style_.align);
  const float lineHeight = kLineHeight * fitted.size;
  // Two lines of height 50, aligned at 0.5 to a mark at 0, have their top at 50 and their middles
  // at 25 and -25.
  const float top = mark.y + (1 - style_.align.y) * fitted.broken.lines.size() * lineHeight;
  return {mark.x - style_.align.x * fitted.broken.lines[line].width * fitted.size,
          top - (line + 0.5f) * lineHeight};
}

}  // namespace purrlo::engine
