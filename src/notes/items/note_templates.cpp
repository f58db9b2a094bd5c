#include "notes/items/note_templates.h"

#include "engine/draw/line_view.h"
#include "engine/draw/sprite_view.h"
#include "engine/physics/triggers.h"
#include "notes/items/eatable_move.h"
#include "notes/items/fade.h"
#include "notes/items/long_candy.h"
#include "notes/items/long_note.h"
#include "notes/items/long_note_mid_layer.h"
#include "notes/items/short_note.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::notes {
namespace {

// World units. A note's trigger is a thin band through the point whose time it is, so that a bite
// comes when that point meets the mouth and not when the edges first touch; and it is narrower
// than the half lane between two lanes of one cat, so that a cat does not reach the next lane.
constexpr Vec2 kNoteColliderSize{0.5f, 0.1f};
// Game seconds from a bite to hiding the food: at once, as the cat's effect takes over.
constexpr float kHitEffectDelay = 0;
// The broken food lies just above the other food on the floor.
constexpr int kBrokenSortingOrder = -1;
constexpr const char* kStarBroken = "props/star_broken";

int NoteLayer() {
  return EatableObject::SortingLayer(EatableObject::NOTE_LAYER_NAME);
}

// The lane colour of the note that a piece is built for.
std::size_t ColourOf(const Node& note) {
  const auto* owner = note.Get<LongNote>();
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  if (owner == nullptr || tunables == nullptr) return 0;
  return static_cast<std::size_t>(tunables->GetLaneColorOfOneCat(owner->CatIndex()));
}

Node& AddCap(Node& parent, const char* name, const std::string& cap) {
  Node& end = parent.AddChild(name);
  end.Add<SpriteView>(Sprite(cap), Sorting{NoteLayer(), 0});
  return end;
}

// Candy's line between two capped ends, drawn from the current food.
Node& BuildCandyLine(Node& note) {
  Node& node = note.AddChild("Candy Line");
  const auto* owner = note.Get<LongNote>();
  const core::NoteThemeSO* theme = owner != nullptr ? owner->Theme() : nullptr;
  const std::size_t colour = ColourOf(note);
  core::NoteThemeSO::Line look;
  if (theme != nullptr && theme->HasLine()) look = theme->line.front();
  auto& line = node.Add<LineView>(Sprite(look.sprites[colour]));
  line.sorting = {NoteLayer(), -1};
  Node& start = AddCap(node, "Start", look.caps[colour]);
  Node& end = AddCap(node, "End", look.caps[colour]);
  node.Add<LongCandy>(LongCandy::Parts{.line = &line,
                                       .scrollSpeed = look.scrollSpeed,
                                       .textureLengthScale = look.textureLengthScale,
                                       .start = &start,
                                       .end = &end});
  // A line tail draws itself: the piece only carries its role.
  node.Add<LongNoteMidLayer>(LongNoteMidLayer::Parts{});
  return node;
}

Node& BuildBaseLayer(Node& note) {
  Node& node = note.AddChild("Base Layer");
  node.Add<SpriteView>(Sprite(), Sorting{NoteLayer(), 1});
  return node;
}

Node& BuildTemplateMidLayer(Node& note) {
  return BuildMidLayer(note).GetNode();
}

}  // namespace

ShortNote& BuildShortNote(Node& parent, bool isHeavy) {
  Node& node = parent.AddChild(isHeavy ? "Heavy Note" : "Short Note");
  node.SetTag(EatableObject::kTag);
  auto& collider = node.Add<BoxCollider>(kNoteColliderSize);
  auto& sprite = node.AddChild("Sprite").Add<SpriteView>(Sprite(), Sorting{NoteLayer(), 0});
  node.Add<EatableMove>();
  return node.Add<ShortNote>(ShortNote::Parts{
      .item = {.noteSprite = &sprite,
               .foodCollider = &collider,
               .delayUntilHitEffect = kHitEffectDelay},
      .isHeavy = isHeavy,
  });
}

LongNote& BuildLongNote(Node& parent, MidLayerPool* midLayers) {
  Node& node = parent.AddChild("Long Note");
  node.SetTag(EatableObject::kTag);
  auto& collider = node.Add<BoxCollider>(kNoteColliderSize);
  node.Add<EatableMove>();
  return node.Add<LongNote>(LongNote::Parts{
      .item = {.foodCollider = &collider, .delayUntilHitEffect = kHitEffectDelay},
      .parentBoxCollider = &collider,
      .baseLayer = BuildBaseLayer,
      .midLayer = BuildTemplateMidLayer,
      .candyLine = BuildCandyLine,
      .midLayerPool = midLayers,
  });
}

LongNoteMidLayer& BuildMidLayer(Node& parent) {
  Node& node = parent.AddChild("Mid Layer");
  auto& sprite = node.Add<SpriteView>(Sprite(), Sorting{NoteLayer(), 0});
  return node.Add<LongNoteMidLayer>(LongNoteMidLayer::Parts{.spriteRenderer = &sprite});
}

Node& BuildBrokenFood(Node& parent, const Sprite& broken) {
  Node& node = parent.AddChild("Broken Food");
  node.Add<SpriteView>(broken, Sorting{NoteLayer(), kBrokenSortingOrder});
  node.Add<Fade>();
  return node;
}

Node& BuildBrokenStar(Node& parent, const Sprite&) {
  return BuildBrokenFood(parent, Sprite(kStarBroken));
}

}  // namespace purrlo::notes
