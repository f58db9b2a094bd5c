/*
 * Turns a text into a row of glyphs with advances in ems, then breaks that row at whatever width
 * is asked. The constructor does the measuring and Break only adds up advances, so one layout
 * serves many widths and sizes. Break gets each line's end from FindLineEnd, which asks
 * MayBreakBefore where a line may be cut.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/text/typeface.h"

namespace purrlo::engine {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!),.:;?]}%…、。々〉》」』】〕〜！），．：；？］｝・ー"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ”’";
constexpr std::u32string_view kNeverLast = U"([{〈《「『【〔（［｛“‘";

// Chinese and Japanese have no blanks, and break between almost any two characters. Korean has
// them, and breaks there.
bool IsWrittenWithoutBlanks(char32_t c) {
  const bool isKanaOrIdeograph = (c >= 0x3000 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff);
  const bool isFullWidthForm = c >= 0xff00 && c <= 0xff9f;
  return isKanaOrIdeograph || isFullWidthForm;
}

bool IsAmong(char32_t character, std::u32string_view set) {
  return set.find(character) != std::u32string_view::npos;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const Font& font) {
  for (char32_t character : DecodeUtf8(text)) {
    if (character == U'\t') character = U' ';
    // A line end is kept as a glyph with no face, so kerning never reaches across it. The next
    // check drops the other control characters.
    if (character == U'\n') glyphs_.push_back({character, nullptr, 0});
    if (character < U' ') continue;

    Typeface& face = font.FaceFor(character);
    lacksGlyph_ |= !face.Has(character);
    if (!glyphs_.empty() && glyphs_.back().face == &face && !IsWrittenWithoutBlanks(character)) {
      glyphs_.back().advance += face.Kerning(glyphs_.back().character, character);
    }
    glyphs_.push_back({character, &face, face.Advance(character)});
  }
}

TextLayout::Lines TextLayout::Break(float maxWidth) const {
  Lines result;
  // An index just past the last glyph still makes a line, so an empty text has one line and "a\n"
  // has two, the second empty.
  for (std::size_t first = 0; first <= glyphs_.size();) {
    const std::size_t end = FindLineEnd(first, maxWidth);
    const bool isWrapped = end < glyphs_.size() && glyphs_[end].character != U'\n';
    result.splitsWord |= isWrapped && !MayBreakBefore(end);

    Line line{first, end, 0};
    while (isWrapped && line.end > first && glyphs_[line.end - 1].character == U' ') --line.end;
    for (std::size_t i = first; i < line.end; ++i) line.width += glyphs_[i].advance;
    result.width = std::max(result.width, line.width);
    result.lines.push_back(line);
    first = isWrapped ? end : end + 1;
  }
  return result;
}

std::size_t TextLayout::FindLineEnd(std::size_t first, float maxWidth) const {
  std::size_t lastChance = first;
  float width = 0;
  for (std::size_t i = first; i < glyphs_.size(); ++i) {
    const Glyph& glyph = glyphs_[i];
    if (glyph.character == U'\n') return i;
    if (i > first && MayBreakBefore(i)) lastChance = i;
    width += glyph.advance;
    // Blanks may hang over the edge, and every line takes at least one glyph.
    if (width > maxWidth && glyph.character != U' ' && i > first) {
      // With advances of 1 and a width of 4, "ab cd" overflows at d and ends before c, the last
      // chance; Break then takes the blank off. Without a chance the word is cut before glyph i.
      return lastChance > first ? lastChance : i;
    }
  }
  return glyphs_.size();
}

bool TextLayout::MayBreakBefore(std::size_t index) const {
  // Needs an index of at least 1. The bans come first and win over the permissions; the one on
  // blanks keeps them at the end of the line they follow.
  const char32_t before = glyphs_[index - 1].character;
  const char32_t after = glyphs_[index].character;
  if (after == U' ' || IsAmong(after, kNeverFirst) || IsAmong(before, kNeverLast)) return false;
  return before == U' ' || before == U'-' || IsWrittenWithoutBlanks(before) ||
         IsWrittenWithoutBlanks(after);
}

}  // namespace purrlo::engine
