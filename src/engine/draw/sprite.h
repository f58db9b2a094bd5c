#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/draw/atlas.h"

namespace purrlo::engine {

// One picture of an atlas, or none. It is cheap to copy, and keeps its atlas loaded.
class Sprite {
 public:
  Sprite() = default;
  // By sheet and id, such as "ui/paw"; none for an empty name. Throws AssetError.
  Sprite(const std::string& name);
  Sprite(const char* name) : Sprite(std::string(name)) {}
  // None when the atlas has no such id.
  Sprite(const std::shared_ptr<const Atlas>& atlas, std::string_view id);

  explicit operator bool() const { return entry_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const { return Entry().name; }
  const Patch& GetPatch() const { return Entry().patch; }
  const Insets& Slice() const { return Entry().slice; }
  // In design pixels, from its pivot.
  const Box& Bounds() const { return Entry().patch.box; }
  Vec2 WorldSize() const { return Bounds().Size() / kPixelsPerUnit; }

 private:
  const Atlas::Entry& Entry() const;

  std::shared_ptr<const Atlas::Entry> entry_;
};

void from_json(const nlohmann::json& json, Sprite& sprite);

}  // namespace purrlo::engine
