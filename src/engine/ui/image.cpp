#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/scene/node.h"

namespace purrlo::engine {
namespace {

// The corners of the three bands that borders cut a box into, along both axes at once.
std::array<Vec2, 4> Cuts(const Box& box, const Insets& borders, float scale) {
  return {box.min, box.min + Vec2(borders.left, borders.bottom) * scale,
          box.max - Vec2(borders.right, borders.top) * scale, box.max};
}

Box Cell(const std::array<Vec2, 4>& cuts, int column, int row) {
  return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

// Where a hand that has gone this share of the way round from the top meets the box's edge.
Vec2 OnEdge(const Box& box, float turns) {
  const Vec2 hand{std::sin(Radians(360 * turns)), std::cos(Radians(360 * turns))};
  return box.Center() + hand / std::max(std::abs(hand.x), std::abs(hand.y)) * box.Size() / 2.f;
}

}  // namespace

Image::Image(Sprite sprite, Color color) : sprite(std::move(sprite)) {
  this->color = color;
}

void Image::SetNativeSize() {
  GetNode().Rect().SetSize(sprite.Bounds().Size());
}

void Image::Paint(const Painter& painter) {
  const Box area = Area();
  if (fill <= 0 || area.IsEmpty()) return;

  if (fill < 1 && fillFrom == FillFrom::ClockwiseFromTop) {
    PaintSector(painter.Tinted(color), area);
  } else if (sprite.Slice().Total() != Vec2(0)) {
    PaintSlices(painter.Tinted(color), area);
  } else {
    painter.Tinted(color).Paint(sprite.GetPatch().Over(area).Part(FilledPart(area)));
  }
}

Box Image::Area() const {
  const Box area = GetNode().HasRect() ? GetNode().Rect().Local() : sprite.Bounds();
  if (!keepsAspect || !sprite) return area;
  const Vec2 scale = area.Size() / sprite.Bounds().Size();
  return Box::Around(area.Center(), sprite.Bounds().Size() * std::min(scale.x, scale.y));
}

Box Image::FilledPart(const Box& area) const {
  if (fill >= 1) return area;
  switch (fillFrom) {
    case FillFrom::Left:
      return {area.min, area.At({fill, 1})};
    case FillFrom::Right:
      return {area.At({1 - fill, 0}), area.max};
    case FillFrom::Bottom:
      return {area.min, area.At({1, fill})};
    default:
      return {area.At({0, 1 - fill}), area.max};
  }
}

void Image::PaintSlices(const Painter& painter, const Box& area) const {
  // Where the borders do not fit they shrink, both ways alike, so that round corners stay round.
  const Vec2 room = area.Size() / sprite.Slice().Total();
  const auto from = Cuts(sprite.Bounds(), sprite.Slice(), 1);
  const auto to = Cuts(area, sprite.Slice(), std::min({room.x, room.y, 1.f}));
  const Box filled = FilledPart(area);

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Box cell = Cell(to, column, row);
      const Box shown = cell.Intersection(filled);
      if (shown.IsEmpty()) continue;
      painter.Paint(sprite.GetPatch().Part(Cell(from, column, row)).Over(cell).Part(shown));
    }
  }
}

// One triangle for each eighth of the way round, so that each has one straight piece of the edge.
void Image::PaintSector(const Painter& painter, const Box& area) const {
  constexpr float kEighth = 0.125f;
  const Patch patch = sprite.GetPatch().Over(area);
  for (int eighths = 0; eighths * kEighth < fill; ++eighths) {
    const float from = eighths * kEighth;
    const float to = std::min(from + kEighth, fill);
    painter.Paint(patch, area.Center(), OnEdge(area, from), OnEdge(area, to));
  }
}

}  // namespace purrlo::engine
