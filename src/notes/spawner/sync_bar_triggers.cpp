/*
 * Reacts to nodes entering the sync bar's trigger, sorting them by tag and then by component. One
 * watcher speeds up notes and coins that got past the cats; the other looks only for the item that
 * ends the song. That item carries the notes' tag too, so it passes through both.
 */
#include "notes/spawner/sync_bar_triggers.h"

#include "core/game_system.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "notes/items/eatable_move.h"
#include "notes/items/eatable_object.h"
#include "notes/song/song_player.h"
#include "notes/spawner/bonus_items.h"
#include "notes/spawner/last_note_hit_signifier.h"

namespace purrlo::notes {

void SyncBar_AndNotes_Collision::OnActivate() {
  Follow(trigger.OnEnter, [this](Node& other) { OnEnter(other); });
}

void SyncBar_AndNotes_Collision::OnEnter(Node& other) {
  if (other.HasTag(EatableObject::kTag)) {
    const SongPlayer* player = SongPlayer::Instance();
    if (player != nullptr && player->IsDuringRewind()) return;
    auto* item = other.Get<EatableObject>();
    if (item == nullptr) {
      Log::Warning("Missing EatableMove component in {}", other.Name());
      return;
    }
    item->IncreaseMove();
    return;
  }
  if (!other.HasTag(CoinFace::kTag)) return;
  if (auto* move = other.Get<EatableMove>()) {
    move->StartFastMoving();
  } else {
    core::GameSystem::Log("Cannot move fast in bonus coin", core::LogLevel::Debug);
  }
  // Looked up apart from the move, so a coin without an EatableMove still fades.
  if (auto* coin = other.Get<CoinFace>()) coin->StartFadingOnMiss(false);
}

void SyncBarEndSong::OnActivate() {
  Follow(trigger.OnEnter, [this](Node& other) { OnEnter(other); });
}

void SyncBarEndSong::OnEnter(Node& other) {
  // The tag alone is not enough, since ordinary notes share it; the signifier tells the
  // end-of-song item apart.
  if (!other.HasTag(EatableObject::kTag) || other.Get<LastNoteHitSignifier>() == nullptr) return;
  if (auto* item = other.Get<EatableObject>()) item->CheckForEndSong();
}

}  // namespace purrlo::notes
