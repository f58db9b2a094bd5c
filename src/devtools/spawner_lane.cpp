#include "devtools/spawner_lane.h"

#include "core/records/note_theme_so.h"
#include "devtools/depth_box.h"
#include "devtools/developer_screen.h"
#include "devtools/pin_to_rect.h"
#include "engine/draw/sprite_view.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"

namespace purrlo::devtools {
namespace {

namespace kit = screens::kit;

// World units: the food's box, and the basket's, which stands this far behind the screen.
constexpr Vec2 kFoodSize{0.8f, 0.8f};
constexpr float kFoodDepth = 0.4f;
// The basket is drawn larger than the props of the rooms, to be seen so far off.
constexpr float kBasketScale = 2;
constexpr Vec2 kBasketSize = Vec2(2, 1.5f) * kBasketScale;
// World units from the basket's middle, where the food meets it, down to its picture's pivot.
constexpr Vec2 kBasketPicture{0, -0.45f};
constexpr float kBasketDepth = 0.5f;
constexpr float kBasketZ = -6;
// The food lies on its back until the spawner stands it up.
constexpr float kLying = -90;
// Design pixels.
constexpr float kCaptionHeight = 56;

Collectibles& BuildFood(Node& parent, const char* theme) {
  Node& node = parent.AddChild(theme);
  const core::NoteThemeSO* food = core::NoteThemeSO::Packaged(theme);
  node.Add<SpriteView>(Sprite(food != nullptr ? food->ShortNoteSprites[0] : ""), Sorting{0, 1});
  auto& place = node.Add<DepthBox>(kFoodSize, kFoodDepth);
  place.turnAboutX = kLying;
  return node.Add<Collectibles>(place);
}

// The food that the spawner makes: one of three foods' pieces, lying on its back as it is built.
Collectibles& BuildDonut(Node& parent) {
  return BuildFood(parent, "Donut");
}

Collectibles& BuildFruit(Node& parent) {
  return BuildFood(parent, "Fruit");
}

Collectibles& BuildSushi(Node& parent) {
  return BuildFood(parent, "Sushi");
}

}  // namespace

Spawning& BuildSpawnerLane(Node& world, Node& lane) {
  Node& caption = kit::AddAt(lane, "Caption", anchor::kTop, {0, 0}, {0, kCaptionHeight});
  caption.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  AddPlainText(caption, "Spawner", kit::OverRoom(kit::kSmallestText));

  Node& basket = world.AddChild("Basket");
  basket.Add<PinToRect>(lane, anchor::kCenter);
  Node& picture = basket.AddChild("Picture");
  picture.SetPosition(kBasketPicture);
  picture.SetScale(kBasketScale);
  picture.Add<SpriteView>(Sprite("props/basket"));
  basket.Add<DepthBox>(kBasketSize, kBasketDepth).z = kBasketZ;

  Node& spawner = world.AddChild("Spawner");
  spawner.Add<PinToRect>(lane, anchor::kCenter);
  return spawner.Add<Spawning>(std::vector<Spawning::Template>{BuildDonut, BuildFruit, BuildSushi});
}

}  // namespace purrlo::devtools
