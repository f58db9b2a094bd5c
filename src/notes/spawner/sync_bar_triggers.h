#pragma once

#include "engine/physics/triggers.h"
#include "engine/scene/node.h"

namespace purrlo::notes {

// The sync bar's watch for what passes the cats uneaten. A note starts its fast fall, so that a
// miss reaches the floor soon; a bonus coin falls fast too and fades, no longer to be collected.
// A rewind carries notes back up across the bar, which is no pass.
class SyncBar_AndNotes_Collision : public Component {
 public:
  explicit SyncBar_AndNotes_Collision(BoxTrigger& trigger) : trigger(trigger) {}

 private:
  void OnActivate() override;
  void OnEnter(Node& other);

  BoxTrigger& trigger;
};

// Arms the end-of-song marker's floor check as it passes the sync bar: should no mouth have met it,
// it ends the song when it reaches the floor.
class SyncBarEndSong : public Component {
 public:
  explicit SyncBarEndSong(BoxTrigger& trigger) : trigger(trigger) {}

 private:
  void OnActivate() override;
  void OnEnter(Node& other);

  BoxTrigger& trigger;
};

}  // namespace purrlo::notes
