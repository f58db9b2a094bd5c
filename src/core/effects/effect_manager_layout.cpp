#include "core/effects/effect_manager.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"

namespace purrlo::core {
namespace {

// Above the pop-ups, since a claim is made from one, and below the advertisements.
constexpr Sorting kSorting{Canvas::kOverlayLayer + 150};
// The ink of the look, over the whole screen.
constexpr Color kDim = Color::Hex(0x43283c).WithAlpha(0.6f);
// Design pixels from the middle of the screen.
constexpr Vec2 kSourcePlace{0, -240};
constexpr Vec2 kCenterPlace{0, 0};
constexpr char kCoinSprite[] = "props/coin";

Node& AddMarker(Node& canvas, std::string name, Vec2 place) {
  Node& marker = canvas.AddChild(std::move(name));
  marker.Rect().Place(anchor::kCenter, place, {0, 0});
  return marker;
}

Image& BuildCoin(Node& parent) {
  Node& node = parent.AddChild("Coin");
  node.SetActive(false);
  const Sprite sprite(kCoinSprite);
  node.Rect().Place(anchor::kCenter, {0, 0}, sprite.Bounds().Size());
  return node.Add<Image>(sprite);
}

}  // namespace

EffectManager& BuildEffectManager(Node& parent) {
  Node& canvas = AddCanvas(parent, "EffectManager", kSorting);
  Node& background = canvas.AddChild("Background");
  background.Add<Image>(kDim);
  return canvas.Add<EffectManager>(EffectManager::Parts{
      .background = background,
      .source = AddMarker(canvas, "Source", kSourcePlace),
      .center = AddMarker(canvas, "Center", kCenterPlace),
      .target = AddMarker(canvas, "Target", kCenterPlace),
      .coin = [](Node& coinParent) -> Image& { return Spawn(BuildCoin, coinParent); },
  });
}

}  // namespace purrlo::core
