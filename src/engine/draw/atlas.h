#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/draw/texture.h"

namespace purrlo::engine {

// A rectangle of a texture, and the box that it fills.
struct Patch {
  const Texture* texture = nullptr;  // Null is plain white.
  Box box;
  // The texture coordinates at the box's two corners.
  Box uv;

  Vec2 UvAt(Vec2 point) const { return uv.At((point - box.min) / box.Size()); }
  // The same picture cut down to a part of its box.
  Patch Part(const Box& part) const { return {texture, part, {UvAt(part.min), UvAt(part.max)}}; }
  // The same picture stretched over another box.
  Patch Over(const Box& other) const { return {texture, other, uv}; }
};

// The sprites that the build made of one SVG sheet, on one texture.
class Atlas final : public Texture {
 public:
  struct Entry {
    std::string name;
    Patch patch;  // In design pixels, from the pivot.
    Insets slice;
  };

  // By the name of the sheet, such as "food/donut". Throws AssetError.
  static std::shared_ptr<const Atlas> Load(std::string_view name);
  static bool IsLoaded(std::string_view name);
  // The sheets that something holds now.
  static std::vector<std::shared_ptr<const Atlas>> LoadedAtlases();

  explicit Atlas(std::string_view name);

  const Entry* Find(std::string_view id) const;
  // The ids of its sprites, in order.
  std::vector<std::string> Ids() const;

  int Version() const override;
  std::shared_ptr<const Pixels> FetchPixels() const override;
  bool NeedsMipmaps() const override { return true; }

 private:
  std::string file_;  // Without its ending.
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace purrlo::engine
