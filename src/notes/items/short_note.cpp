/*
 * Carries a short or heavy note from the pool through one bite and back. A bite runs the shared
 * handling first, then switches off the collider and either ends the song or releases the note.
 * Being taken from the pool resets the note and enables it again.
 */
#include "notes/items/short_note.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "notes/items/eatable_move.h"
#include "notes/items/note_pool_base.h"
#include "notes/spawner/last_note_hit_signifier.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::notes {

// Leaves the old picture if the sprite, the tunables or the theme is missing. The scale goes to
// the sprite's own node, so a collider on the note's node keeps its size.
void ShortNote::GetNoteSprite(core::CatIndex cat) {
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  if (noteSprite == nullptr || tunables == nullptr || theme == nullptr) return;
  const auto colour = static_cast<std::size_t>(tunables->GetLaneColorOfOneCat(cat));
  noteSprite->sprite =
      Sprite(isHeavy ? theme->HeavyShortNoteSprites[colour] : theme->ShortNoteSprites[colour]);
  noteSprite->GetNode().SetScale(GameplaySceneTesterSetting::NoteScale());
}

void ShortNote::OnCollidingWithCat(SpriteView& catMouth) {
  EatableObject::OnCollidingWithCat(catMouth);
  TestSync();
  FinishBite();
}

void ShortNote::FinishBite() {
  // Switched off first, so that the eaten note cannot be touched again while it leaves play.
  if (foodCollider != nullptr) foodCollider->SetEnabled(false);
  if (GetNode().Get<LastNoteHitSignifier>() != nullptr) isCheckingEndSong = true;
  // The note that ends the song is only disabled and does not go back to the pool here.
  if (EndSong()) {
    Disable();
  } else {
    TryRelease();
  }
}

void ShortNote::TryRelease() {
  // When BeginRelease refuses, the note is neither destroyed nor handed to the pool.
  if (!BeginRelease()) return;
  NotePoolBase<ShortNote>* home = pool.Get();
  if (home == nullptr) {
    Log(fmt::format("Destroy short note {}", NoteIndex()), _warningLevel);
    GetNode().Destroy();
    return;
  }
  Log(fmt::format("Short note {} released", NoteIndex()), _logLevel);
  // A reused note must never end the song.
  if (auto* marker = GetNode().Get<LastNoteHitSignifier>()) marker->Remove();
  home->Release(*this);
}

void ShortNote::SetPool(NotePoolBase<ShortNote>& home) {
  pool = home;
}

void ShortNote::OnTakenFromPool() {
  ForgetLife();
  Enable();
  if (move != nullptr) move->GetVars();
}

}  // namespace purrlo::notes
