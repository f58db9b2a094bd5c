#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/draw/sprite.h"

namespace purrlo::engine {

// What an effect looks like. docs/art.md explains each field.
struct ParticleEffect {
  struct Range {
    float low = 0;
    float high = 0;

    float Draw() const;
  };

  // In design pixels, seconds and degrees, as the file has them: y down, angles clockwise.
  struct Emitter {
    std::vector<Sprite> sprites;
    std::vector<Color> colors{kWhite};

    float delay = 0;
    int burst = 0;
    float rate = 0;
    float duration = std::numeric_limits<float>::infinity();

    Range life{1, 1};
    Vec2 offset{0};
    Vec2 area{0};
    float direction = 0;
    float spread = 360;
    Range speed;
    float gravity = 0;
    float drag = 0;

    Range size{1, 1};
    float endSize = 1;
    Range turn;
    Range spin;
    float fadeIn = 0;
    float fadeOut = 0.3f;
    bool glow = false;
  };

  // By file and name, such as "sparks/pop". Hold on to it rather than loading it for each use.
  // Throws AssetError.
  static std::shared_ptr<const ParticleEffect> Load(std::string_view name);

  std::vector<Emitter> emitters;
};

}  // namespace purrlo::engine
