#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace purrlo::core {

// A cat's lane colour. It indexes every per-colour list of a note theme.
enum class ThemeColor { Brown, Pink };

// How a long note's body is made: a stack of layers, or one texture stretched over a base or
// without one.
enum class MidLayerGenerateMode { StackingLayers, Texture, TextureWithoutBaseLayer };

// The look of one food: what the notes, the floor and the cats' eating effects take from it.
// Sprites and effects are named as the atlases and the effect files name them; a list of two is
// indexed by ThemeColor.
struct NoteThemeSO {
  using ByColour = std::array<std::string, 2>;

  // The theme's own name, as the foods name it.
  std::string name;
  std::string previewImage;
  ByColour ShortNoteSprites;
  ByColour HeavyShortNoteSprites;
  ByColour BaseLayerSprites;
  std::vector<std::string> BrownMidLayerSprites;
  std::vector<std::string> PinkMidLayerSprites;
  MidLayerGenerateMode midLayerMode = MidLayerGenerateMode::StackingLayers;
  // World units from the base to the first mid layer, and between mid layers.
  float baseOffset = 0;
  float stackOffset = 0;
  // Short, long and heavy, for Brown and then for Pink.
  std::array<std::string, 6> BrokenSprites;
  ByColour EatVFXShot;
  ByColour EatVFXLong;
  ByColour EatVFXStrong;
  Color BrownTextColor;
  Color PinkTextColor;

  // A line drawn in place of the tail, for the food that has one.
  struct Line {
    ByColour sprites;
    ByColour caps;
    // Units repeated per world unit, and per second.
    float textureLengthScale = 1;
    float scrollSpeed = 0;
  };
  std::vector<Line> line;

  const std::string& MidLayerSprite(ThemeColor colour, std::size_t layer) const;
  const std::string& BrokenSprite(ThemeColor colour, int kind) const {
    return BrokenSprites[static_cast<std::size_t>(colour) * 3 + kind];
  }
  bool HasLine() const { return !line.empty(); }

  // The packaged theme of that name, or null.
  static const NoteThemeSO* Packaged(std::string_view name);
};

}  // namespace purrlo::core
