#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace purrlo::engine {

// A text measured once, to be broken into lines at any width. All lengths are in ems.
class TextLayout {
 public:
  struct Glyph {
    char32_t character;
    Typeface* face;
    float advance;  // Up to the next glyph, with their kerning.
  };

  // Glyphs from `first` up to `end`, without the blanks at which the line was broken.
  struct Line {
    std::size_t first;
    std::size_t end;
    float width;
  };

  struct Lines {
    std::vector<Line> lines;
    float width = 0;
    // A word was too long for a line of its own.
    bool splitsWord = false;
  };

  TextLayout() = default;
  TextLayout(std::string_view text, const Font& font);

  const std::vector<Glyph>& Glyphs() const { return glyphs_; }
  bool LacksGlyph() const { return lacksGlyph_; }

  Lines Break(float maxWidth) const;

 private:
  bool MayBreakBefore(std::size_t index) const;
  // Where the line that begins at `first` ends.
  std::size_t FindLineEnd(std::size_t first, float maxWidth) const;

  std::vector<Glyph> glyphs_;
  bool lacksGlyph_ = false;
};

}  // namespace purrlo::engine
