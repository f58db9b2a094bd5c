#pragma once

#include "core/states/game_state.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace purrlo::notes {

class FallingItem;

// Marks the item whose arrival ends the song, and gives the end-of-song signal once while armed.
// It is armed while the game is Playing and after a rewind has settled, and disarmed by a miss and
// by every state in which the player is not yet back in play.
class LastNoteHitSignifier : public Component {
 public:
  // Real seconds from the signal to the song's end.
  static constexpr float SongEndTime = 2.0f;

  // The song player starts its wait for the song's end on it, and the cats stop.
  static inline Event<> OnLastNoteHitSignifierComponentHitCat;

  void SignifyHit();
  // Disarmed and not yet given, as when the item was placed.
  void Reset();

  bool Hit() const { return hit; }
  bool CanEndSong() const { return canEndSong; }

 private:
  void OnActivate() override;
  void OnStart() override;

  void OnGameStateChanged(core::GameState state);

  bool hit = false;
  bool canEndSong = true;
  const FallingItem* eatable = nullptr;
};

}  // namespace purrlo::notes
