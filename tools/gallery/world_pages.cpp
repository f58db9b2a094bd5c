// The page of what stands in the world: sprites, masks, lines, particles and skeletons.

#include "engine/draw/camera.h"
#include "engine/draw/line_view.h"
#include "engine/draw/sprite_view.h"
#include "engine/motion/animator.h"
#include "engine/particles/particles.h"
#include "engine/skeleton/skeleton.h"
#include "gallery/pages.h"
#include "gallery/widgets.h"
#include "screens/kit/look.h"

namespace purrlo::gallery {
namespace {

namespace kit = screens::kit;

// Each exhibit hangs on a node of its own, so that scaling or moving one leaves the others alone:
// the mask's stretch, for one, does not reach its stars.
Node& AddExhibit(Node& parent, Vec2 position) {
  Node& node = parent.AddChild("Exhibit");
  node.SetPosition(position);
  return node;
}

void AddCaption(Node& root, Vec2 position, std::string text) {
  AddLabel(AddExhibit(root, position), std::move(text), kit::OverRoom(48));
}

// The pose is told how much of the round has gone by, from 0 to 1, and then starts again from 0.
// It has to look the same at both ends, or the loop shows a jump.
void Loop(Node& node, float seconds, std::function<void(float)> pose) {
  node.Add<Animator>(
      std::vector<Animator::Clip>{{.seconds = seconds, .loops = true, .pose = std::move(pose)}});
}

// Made from the front to the back, so that only their sorting orders stack them.
void AddSortedCoins(Node& root, Vec2 place) {
  for (int i = 0; i < 4; ++i) {
    // The coins stand at -0.75, -0.25, 0.25 and 0.75 from the place, with orders 0, -1, -2 and -3,
    // so the leftmost lies on top.
    AddExhibit(root, place + Vec2(0.5f * i - 0.75f, 0))
        .Add<SpriteView>("props/coin", Sorting{0, -i});
  }
}

// Two stars that bob through the edge of one mask, each shown on its own side of it.
void AddMaskedStars(Node& root, Vec2 place) {
  Node& maskNode = AddExhibit(root, place);
  maskNode.SetScale({3.5f, 1});
  // The same sprite is drawn faintly under the mask, so that the eye can see where its edge runs.
  maskNode.Add<SpriteView>("props/tail_mask").SetAlpha(0.4f);
  auto& mask = maskNode.Add<SpriteMask>("props/tail_mask");

  for (const MaskSide side : {MaskSide::Outside, MaskSide::Inside}) {
    const Vec2 home = place + Vec2(side == MaskSide::Inside ? 0.8f : -0.8f, 0);
    Node& star = AddExhibit(root, home);
    star.Add<SpriteView>("props/star").ShowOnly(side, mask);
    // The home is copied, because it ends with this turn of the loop, while the star is a node
    // that stays in the tree. A quarter of the way through, the sine is 1 and the star is 0.4
    // above home; at the end it is back where it began.
    Loop(star, 1, [&star, home](float share) {
      star.SetPosition(home + Vec2(0, 0.4f * std::sin(Radians(360 * share))));
    });
  }
}

void AddScrollingLine(Node& root, Vec2 place) {
  Node& node = AddExhibit(root, place);
  auto& line = node.Add<LineView>("ui/paw");
  line.color = kit::kCaramel;
  line.from = {-1.7f, -0.8f};
  line.to = {1.7f, 0.8f};
  line.repeats = 4.5f;
  // Scroll goes from 0 down to -1 in each round of 0.7 s. The animator sits on the line's own
  // node, so the reference lasts as long as it is needed.
  Loop(node, 0.7f, [&line](float share) { line.scroll = -share; });
}

void AddFountain(Node& root, Vec2 place) {
  auto effect = std::make_shared<ParticleEffect>();
  // Thrown straight up at the fastest, 750, a star or heart is stopped by the gravity of 1200
  // after 0.625 s. That is less than the shortest life, 0.8 s, so it is seen to fall again. The
  // glowing disc names no life, speed or gravity and takes the emitter's defaults.
  effect->emitters = {
      {.sprites = {"props/star", "props/heart_full"},
       .rate = 24,
       .life = {0.8f, 1.1f},
       .spread = 50,
       .speed = {550, 750},
       .gravity = 1200,
       .size = {0.3f, 0.6f},
       .spin = {-200, 200}},
      {.sprites = {"ui/disc"},
       .colors = {kit::kSun.WithAlpha(0.3f)},
       .rate = 6,
       .size = {0.2f, 0.2f},
       .endSize = 6,
       .fadeOut = 1,
       .glow = true},
  };
  AddExhibit(root, place).Add<Particles>(effect);
}

Skeleton& AddCat(Node& root, Vec2 place, const char* rig, const char* animation) {
  auto& cat = AddExhibit(root, place).Add<Skeleton>(rig);
  cat.Play(animation, {.loops = true});
  // On a track of its own, the tail keeps moving whatever the body plays. Any rig passed here
  // needs an animation of this name besides the one asked for.
  cat.Play("tail", {.track = 1, .loops = true});
  return cat;
}

// Two columns, at -2.4 and 2.4, with each caption above its exhibit. The fountain starts lower
// than the line beside it, because its pieces rise from there.
void BuildWorld(Node& root) {
  root.AddChild("Camera").Add<Camera>().background = Color::Hex(0x9fd8c9);
  AddLabel(AddExhibit(root, {0, 7.9f}), "World", kit::OverRoom(84));

  AddCaption(root, {-2.4f, 6.4f}, "Sorting");
  AddSortedCoins(root, {-2.4f, 5});
  AddCaption(root, {2.4f, 6.4f}, "Mặt nạ");
  AddMaskedStars(root, {2.4f, 5});

  AddCaption(root, {-2.4f, 2.8f}, "Line");
  AddScrollingLine(root, {-2.4f, 0.8f});
  AddCaption(root, {2.4f, 2.8f}, "パーティクル");
  AddFountain(root, {2.4f, -0.2f});

  AddCaption(root, {0, -2.4f}, "Skeletons: plain, and mirrored with a tint");
  AddCat(root, {-2.4f, -7.4f}, "plump", "victory");
  Skeleton& tinted = AddCat(root, {2.4f, -7.4f}, "slender", "idle");
  tinted.facing = -1;
  tinted.color = Color::Hex(0xc9bdf5);
}

}  // namespace

void AddWorldPages(Pages& pages) {
  pages.push_back({"world", BuildWorld});
}

}  // namespace purrlo::gallery
