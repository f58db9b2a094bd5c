/*
 * Turns patches into corners on the screen, cuts them to the clip and around the hole, and adds
 * them to the draw list. Both forms of Paint end in PaintConvex, which picks the cheapest way:
 * drop, add whole, or cut. Within and Tinted return changed copies, so a painter can be handed
 * down a tree without being restored.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <array>

namespace purrlo::engine {
namespace {

// Each of a box's four edges can add one corner to a quad.
class Polygon {
 public:
  void Add(const Corner& corner) {
    if (count_ < corners_.size()) corners_[count_++] = corner;
  }
  std::span<const Corner> Corners() const { return {corners_.data(), count_}; }

 private:
  // Four corners of a quad and four cuts make eight at most.
  std::array<Corner, 8> corners_;
  std::size_t count_ = 0;
};

// Keeps what lies on one side of the line where the coordinate `axis` is `edge`.
Polygon Cut(std::span<const Corner> corners, int axis, float edge, float keptSide) {
  Polygon kept;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Corner& from = corners[i];
    const Corner& to = corners[(i + 1) % corners.size()];
    // Positive on the kept side: a keptSide of 1 keeps what is above the edge, -1 what is below.
    const float fromDepth = (from.position[axis] - edge) * keptSide;
    const float toDepth = (to.position[axis] - edge) * keptSide;
    if (fromDepth >= 0) kept.Add(from);
    // A corner right on the edge has depth 0 and was added above, so it makes no second corner
    // here.
    if (fromDepth * toDepth < 0) {
      // With depths 3 and -1 the crossing lies 3 / 4 of the way along.
      const float share = fromDepth / (fromDepth - toDepth);
      Corner crossing{glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share)};
      // Mixing may round a little off the edge, and pieces cut at the same edge have to meet
      // exactly.
      crossing.position[axis] = edge;
      kept.Add(crossing);
    }
  }
  return kept;
}

Polygon CutToBox(std::span<const Corner> corners, const Box& box) {
  Polygon kept = Cut(corners, 0, box.min.x, 1);
  // The new polygon is complete before it replaces the one that the span looks into.
  kept = Cut(kept.Corners(), 0, box.max.x, -1);
  kept = Cut(kept.Corners(), 1, box.min.y, 1);
  return Cut(kept.Corners(), 1, box.max.y, -1);
}

// Below, above, left and right of the hole.
std::array<Box, 4> BoxesAround(const Box& hole, const Box& area) {
  // For an area from 0 to 10 and a hole from 4 to 6 both ways, the strips below and above run the
  // full width, and the side ones cover just y 4 to 6. They do not overlap, so nothing translucent
  // is painted twice.
  return {{
      {area.min, {area.max.x, hole.min.y}},
      {{area.min.x, hole.max.y}, area.max},
      {{area.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
      {{hole.max.x, hole.min.y}, {area.max.x, hole.max.y}},
  }};
}

// Colours come out multiplied by their alpha: red 1 at alpha 0.5 is stored as 128. A glowing pixel
// stores alpha 0, which under premultiplied blending adds its light and hides nothing behind it.
Pixel ToPixel(Color color, bool glows) {
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  const auto byte = [alpha](float channel) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(channel, 0.f, 1.f) * alpha * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(glows ? 0 : 1)};
}

}  // namespace

Painter Painter::Within(const Affine& transform) const {
  Painter inner = *this;
  // The new transform applies first, so it is given in the space of this painter.
  inner.toScreen = toScreen * transform;
  return inner;
}

Painter Painter::Tinted(Color color) const {
  Painter tinted = *this;
  tinted.tint = tint * color;
  return tinted;
}

void Painter::Paint(const Patch& patch) const {
  const auto& [texture, box, uv] = patch;
  const std::array<Corner, 4> corners{{
      {toScreen * box.min, uv.min},
      {toScreen * Vec2(box.max.x, box.min.y), {uv.max.x, uv.min.y}},
      {toScreen * box.max, uv.max},
      {toScreen * Vec2(box.min.x, box.max.y), {uv.min.x, uv.max.y}},
  }};
  PaintConvex(texture, corners);
}

void Painter::Paint(const Patch& patch, Vec2 a, Vec2 b, Vec2 c) const {
  const auto corner = [&](Vec2 point) { return Corner{toScreen * point, patch.UvAt(point)}; };
  PaintConvex(patch.texture, std::array{corner(a), corner(b), corner(c)});
}

void Painter::PaintConvex(const Texture* texture, std::span<const Corner> corners) const {
  // Needs at least one corner. For a turned quad the bounds are larger than the shape, so a cut
  // can still leave nothing, which AddConvex then ignores.
  Box bounds{corners[0].position, corners[0].position};
  for (const Corner& corner : corners) bounds = bounds.Union({corner.position, corner.position});
  if (tint.a <= 0 || !clip.Overlaps(bounds)) return;

  const Pixel color = ToPixel(tint, glows);
  if (hole && hole->Overlaps(bounds)) {
    for (const Box& side : BoxesAround(*hole, clip)) {
      // A hole that reaches past the clip yields strips outside it or turned inside out, hence
      // this step and the check below.
      const Box shown = side.Intersection(clip);
      if (shown.Overlaps(bounds))
        list->AddConvex(texture, CutToBox(corners, shown).Corners(), color);
    }
  } else if (clip.Contains(bounds)) {
    list->AddConvex(texture, corners, color);
  } else {
    list->AddConvex(texture, CutToBox(corners, clip).Corners(), color);
  }
}

}  // namespace purrlo::engine
