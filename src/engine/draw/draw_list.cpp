/*
 * Collects a frame's convex shapes as triangles, joining neighbours that share a texture into one
 * batch.
 */
#include "engine/draw/draw_list.h"

namespace purrlo::engine {

void DrawList::Restart(Vec2 screenSize, Color background) {
  screenSize_ = screenSize;
  background_ = background;
  batches_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::AddConvex(const Texture* texture, std::span<const Corner> corners, Pixel color) {
  const int count = static_cast<int>(corners.size());
  if (count < 3) return;
  // Compared with the last batch alone, since joining an earlier one would upset the order from
  // back to front.
  if (batches_.empty() || batches_.back().texture.Get() != texture) {
    batches_.push_back({.texture = texture,
                        .firstVertex = static_cast<int>(vertices_.size()),
                        .firstIndex = static_cast<int>(indices_.size())});
  }

  Batch& batch = batches_.back();
  for (const auto& [position, uv] : corners) {
    vertices_.push_back({{position.x, screenSize_.y - position.y}, color, uv});
  }
  for (int i = 1; i + 1 < count; ++i) {
    // A fan: four corners give 0 1 2 and 0 2 3, and the next quad in the batch 4 5 6 and 4 6 7, so
    // vertexCount must grow after this loop.
    for (const int corner : {0, i, i + 1}) indices_.push_back(batch.vertexCount + corner);
  }
  batch.vertexCount += count;
  batch.indexCount += 3 * (count - 2);
}

}  // namespace purrlo::engine
