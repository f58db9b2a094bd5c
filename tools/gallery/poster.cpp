/*
 * Turns places in design pixels, with y down, into nodes for the engine. Show, Write and
 * AddStillCat all place their piece through AddAt, which alone flips y, so a nested place is an
 * offset from its parent. Poster centres a camera on the page before it runs the fill.
 */
#include "gallery/poster.h"

#include "engine/draw/camera.h"
#include "engine/draw/sprite_view.h"
#include "engine/system/resources.h"

namespace purrlo::gallery {

Json ReadData(const std::string& name) {
  return Json::parse(Resources::Read("Json/" + name + ".json"));
}

Page Poster(std::string name, Vec2 size, float zoom, std::function<void(Node&)> fill) {
  const auto build = [size, fill = std::move(fill)](Node& root) {
    Camera& camera = AddAt(root, size / 2.f).Add<Camera>();
    // Half the page's height in world units, so the page fills the picture from top to bottom.
    camera.halfHeight = size.y / 2 / kPixelsPerUnit;
    camera.background = Color::Hex(0xbfe8dc);
    fill(root);
  };
  return {std::move(name), build, glm::round(size * zoom)};
}

Node& AddAt(Node& parent, Vec2 place) {
  Node& node = parent.AddChild("Piece");
  const Vec2 upward{place.x, -place.y};
  // A parent with a rect takes pixels from its centre; one without takes world units.
  if (parent.HasRect()) {
    node.Rect().Place(anchor::kCenter, upward, {0, 0});
  } else {
    node.SetPosition(upward / kPixelsPerUnit);
  }
  return node;
}

Node& Show(Node& parent, Vec2 place, const std::string& sprite) {
  Node& node = AddAt(parent, place);
  node.Add<SpriteView>(sprite);
  return node;
}

void Write(Node& parent, Vec2 place, std::string text, const TextStyle& style) {
  AddAt(parent, place).Add<Label>(std::move(text), style);
}

void AddStillCat(Node& parent, Vec2 feet, int lane, const char* animation, float seconds) {
  Skeleton& cat = AddAt(parent, feet).Add<Skeleton>(lane == kPink ? "slender" : "plump");
  // At speed 0 the pose stays at `seconds`.
  cat.Play(animation, {.speed = 0, .startAt = seconds});
}

}  // namespace purrlo::gallery
