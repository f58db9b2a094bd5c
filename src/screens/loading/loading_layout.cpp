#include "screens/loading/loading_layout.h"

#include "engine/draw/canvas.h"
#include "engine/draw/sprite_view.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"
#include "screens/loading/waiting_cat.h"

namespace purrlo::screens {
namespace {

// Where the shelves stand, as a share of the screen: the same place as in a song.
constexpr Vec2 kShelfLine{0.5f, 0.3f};
constexpr float kShelfHeight = 46;
constexpr float kCatSpacing = 530;
constexpr Vec2 kCatSize{380, 400};

Node& AddAt(Node& parent, std::string name, Vec2 position, Vec2 size = {0, 0}) {
  Node& node = parent.AddChild(std::move(name));
  node.Rect().Place(anchor::kCenter, position, size);
  return node;
}

// `side` is -1 for the left cat and 1 for the right. Both face the middle.
void BuildCat(Node& stage, std::string name, float side, const char* rig, const char* skin) {
  Node& seat = AddAt(stage, "Seat", {side * kCatSpacing / 2, kShelfHeight});
  seat.Add<SpriteView>("props/shelf");
  auto& skeleton = seat.AddChild("Skeleton").Add<Skeleton>(rig, skin);
  skeleton.facing = -side;
  auto& hearts = AddAt(seat, "Hearts", {0, kCatSize.y})
                     .Add<Particles>(ParticleEffect::Load("loading/hearts"),
                                     Particles::Options{.playsOnActivate = false});

  Node& body = AddAt(seat, std::move(name), {0, kCatSize.y / 2}, kCatSize);
  body.Add<WaitingCat>(skeleton, body.Add<Button>(), hearts);
}

void BuildTitle(Node& stage) {
  Node& title = AddAt(stage, "Title", {0, 860});
  title.SetRotation(4);
  AddAt(title, "Purrlo", {0, 100}, {1000, 320})
      .Add<Label>("Purrlo", kit::OverRoom(240, kit::kPink));
  AddAt(title, "Cats", {0, -120}, {1000, 320}).Add<Label>("Cats", kit::OverRoom(240, kit::kSun));
}

Image& BuildProgressBar(Node& stage) {
  Node& track = AddAt(stage, "ProgressBar", {0, -270}, {704, 64});
  kit::Outlined(track, "ui/pill", kit::kPaper);
  auto& bar = track.AddChild("Fill").Add<Image>("ui/bar_fill");
  bar.GetNode().Rect().Fill({14, 12, 14, 12});
  bar.fill = 0;
  return bar;
}

}  // namespace

Image& BuildLoadingScreen(Node& root) {
  Node& stage = AddAt(AddCanvas(root, "LoadingScreen"), "Stage", {0, 0});
  stage.Rect().SetAnchors({kShelfLine, kShelfLine});
  stage.AddChild("Wall").Add<SpriteView>("rooms/default/wall");
  stage.AddChild("Table").Add<SpriteView>("rooms/default/table");

  BuildTitle(stage);
  BuildCat(stage, "LeftCat", -1, "plump", "Brown_Cat");
  BuildCat(stage, "RightCat", 1, "slender", "White_Cat");
  return BuildProgressBar(stage);
}

}  // namespace purrlo::screens
