#include "notes/spawner/end_song_bar.h"

#include "engine/physics/triggers.h"
#include "engine/scene/node.h"
#include "notes/items/eatable_move.h"
#include "notes/spawner/last_note_hit_signifier.h"

namespace purrlo::notes {
namespace {

// World units: as wide as the screen, so that it reaches both cats in any lane; as thin as a
// note's trigger, so that a mouth meets it when it arrives and not before.
constexpr Vec2 kBarSize{10, 0.1f};

}  // namespace

void EndSongBar::OnCollidingWithCat(SpriteView& /*catMouth*/) {
  if (foodCollider != nullptr) foodCollider->SetEnabled(false);
  CheckForEndSong();
  EndSong();
  Disable();
}

EndSongBar& BuildEndSongBar(Node& parent) {
  Node& node = parent.AddChild("End Song Bar");
  node.SetTag(EatableObject::kTag);
  auto& collider = node.Add<BoxCollider>(kBarSize);
  // Its record's time is when it reaches the bar, so the container may keep to the clock by it when
  // no note is left.
  node.Add<EatableMove>();
  node.Add<LastNoteHitSignifier>();
  return node.Add<EndSongBar>(
      EatableObject::Parts{.foodCollider = &collider, .notShowVFX = true, .noteScore = 0});
}

}  // namespace purrlo::notes
