#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/geometry.h"
#include "engine/draw/pixels.h"

namespace purrlo::engine {

// One face of a font file. Its measures are in ems, that is, shares of the font size.
class Typeface {
 public:
  struct Drawing {
    Pixels pixels;  // White.
    // The top left corner in pixels, from the pen on the baseline, y up.
    Vec2 topLeft{0};
  };

  // Opens it the first time, and keeps it for the run. Throws AssetError.
  static Typeface& Open(const std::filesystem::path& file, int index);

  Typeface(const std::filesystem::path& file, int index);
  ~Typeface();

  std::string Name() const;
  bool Has(char32_t character) const;
  float Advance(char32_t character);
  float Kerning(char32_t left, char32_t right);

  // With an outline, it draws only a stroke that reaches so many pixels beyond the glyph.
  Drawing Draw(char32_t character, int pixelSize, int outline);

 private:
  class Handle;

  // Two, because every change of size throws the library's own cache away.
  std::unique_ptr<Handle> measuring_;
  std::unique_ptr<Handle> drawing_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace purrlo::engine
