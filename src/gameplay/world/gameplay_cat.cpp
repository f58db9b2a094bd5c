/*
 * Assembles one cat in dependency order: movement first, then the placement with its shelf, then
 * the body, and then the eating parts, which take the movement and the body's effects. The last
 * steps join these together, so they can run only once both body and eating exist. The result
 * holds references to the parts, so it must not be used after the cat's nodes are gone.
 */
#include "gameplay/world/gameplay_cat.h"

#include "gameplay/bonus/bonus_templates.h"
#include "gameplay/cats/eating_trigger_links.h"
#include "gameplay/eating/cat_body_anim_collision.h"
#include "gameplay/eating/cat_body_logic_collision.h"
#include "gameplay/eating/cat_eatable_awareness.h"
#include "gameplay/eating/eaten_note_of.h"
#include "gameplay/input/cat_controls.h"
#include "gameplay/placement/cat_placement.h"
#include "gameplay/scene/cat_character.h"
#include "gameplay/scene/gameplay_scene_manager.h"

namespace purrlo::gameplay {
namespace {

// The cats stand over their middle lanes until a state sends them elsewhere.
constexpr float kStartX = 2.5f;
// The shelves behind the cats, and the basket in front.
constexpr Sorting kBodySorting{0, 0};
constexpr Sorting kShelfSorting{0, -10};

}  // namespace

GameplayCat BuildGameplayCat(Node& group, bool isLeft) {
  Node& cat = group.AddChild(isLeft ? "LeftCat" : "RightCat");
  cat.SetTag(GameplaySceneManager::kCatTag);
  // The two cats mirror each other about the group's middle, at -2.5 and 2.5.
  cat.SetPosition({isLeft ? -kStartX : kStartX, 0});
  CatMovement& movement = AddCatMovement(cat, isLeft, kBodySorting);
  CatPlacement placement = BuildCatPlacement(cat, group, isLeft, kShelfSorting);
  CatBody body = BuildGameplayCatBody(cat, movement);
  CatEating eating = BuildCatEating(cat, movement, body.vfx);
  ConnectToEatingTriggers(body, eating.logic, eating.lookAhead,
                          [](const notes::EatableObject& note) { return EatenNoteOf(note); });
  // Relies on a child named "Basket" being on the cat by now, as the result of `Find` is
  // dereferenced directly.
  AddCoinCatcher(*cat.Find("Basket"), eating.logic);
  auto& character = cat.Add<CatCharacter>(movement, eating.awareness, body.animation, eating.logic);
  return {cat, movement, placement.cat, placement.shelf, body, eating, character};
}

}  // namespace purrlo::gameplay
