#pragma once

#include "engine/draw/atlas.h"

namespace purrlo::engine {

class Typeface;

struct GlyphKey {
  Typeface* face;
  char32_t character;
  int pixelSize;
  int outline;  // In pixels. 0 is the glyph itself.

  bool operator==(const GlyphKey&) const = default;
};

// The glyphs drawn so far, side by side on a few textures.
class GlyphCache {
 public:
  // The size to draw glyphs at that will be so many pixels high. There are few such sizes, so that
  // text that grows and shrinks finds its glyphs ready.
  static int PixelSizeFor(float shownSize);

  // Its box is in pixels from the pen; a blank has an empty one. Valid until the next Trim.
  static const Patch& Get(const GlyphKey& key);

  // Starts afresh when it has grown too large. Call it between frames.
  static void Trim();
};

}  // namespace purrlo::engine
