#pragma once

#include <functional>
#include <string>

#include "engine/base/json.h"
#include "engine/skeleton/skeleton.h"
#include "gallery/pages.h"
#include "screens/kit/look.h"

// What the pages of art are made with. Like the sheets, they count design pixels, with y down.
namespace purrlo::gallery {

// The places of the two lane colours in a food's lists.
constexpr int kBrown = 0;
constexpr int kPink = 1;

// From a cat's feet.
constexpr Vec2 kMouth{0, -180};
constexpr Vec2 kBasket{0, -320};

// A file of assets/Json, named without its ending.
Json ReadData(const std::string& name);

// A page of `size`, whose origin is its top left corner, drawn `zoom` times as large.
Page Poster(std::string name, Vec2 size, float zoom, std::function<void(Node&)> fill);

// These work both in the world and on a canvas.
Node& AddAt(Node& parent, Vec2 place);
Node& Show(Node& parent, Vec2 place, const std::string& sprite);
void Write(Node& parent, Vec2 place, std::string text,
           const TextStyle& style = screens::kit::OnPaper(48));

// The cat that a new player has on that lane, held still at a moment of an animation.
void AddStillCat(Node& parent, Vec2 feet, int lane, const char* animation, float seconds = 0);

}  // namespace purrlo::gallery
