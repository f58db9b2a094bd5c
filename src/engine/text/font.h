#pragma once

#include <filesystem>
#include <string>

namespace purrlo::engine {

class Typeface;

// The game's own typeface, and behind it one for the scripts that it lacks. Japanese, Korean and
// the two kinds of Chinese share characters but shape them differently, so each has its own.
class Font {
 public:
  // Falls back to the packaged CJK font, in its Japanese shapes.
  Font() = default;
  // Falls back to the face `index` of a font file. Throws AssetError.
  Font(const std::filesystem::path& file, int index);

  std::string Name() const;
  // When no face has the character, the game's own, which draws an empty box for it.
  Typeface& FaceFor(char32_t character) const;

  bool operator==(const Font&) const = default;

 private:
  Typeface* fallback_ = nullptr;
};

}  // namespace purrlo::engine
