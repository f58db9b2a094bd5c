#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/draw/texture.h"

namespace purrlo::engine {

struct Corner {
  Vec2 position;
  Vec2 uv;
};

// One frame as triangles on the screen, back to front, in one batch for each change of texture.
// Building it needs no graphics device.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;  // From the top left, as the renderer counts.
    Pixel color;
    Vec2 uv;
  };

  struct Batch {
    Ref<const Texture> texture;  // Null is plain white.
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;  // They count from the batch's first vertex.
  };

  void Restart(Vec2 screenSize, Color background);
  void AddConvex(const Texture* texture, std::span<const Corner> corners, Pixel color);

  Vec2 ScreenSize() const { return screenSize_; }
  Color Background() const { return background_; }
  const std::vector<Batch>& Batches() const { return batches_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }

 private:
  Vec2 screenSize_{0};
  Color background_;
  std::vector<Batch> batches_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace purrlo::engine
