#pragma once

#include "core/records/note_data.h"
#include "core/states/game_state.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace purrlo::notes {

class FallingItem;

// The motion of one falling item beside the container's. Once the item has passed the cats
// uneaten it falls fast by itself, faster and faster, so that a miss reaches the floor soon; while
// it is still high it checks its height once against the song clock; and on a rewind it travels
// back to where the rewound clock wants it.
class EatableMove : public Component {
 public:
  // Subscribed by the cats and the end-of-song marker; nothing here raises it.
  static inline Event<> OnANoteMissed;
  // A note began its fast fall.
  static inline Event<const core::NoteData&> OnNoteMoveFast;
  // Resyncs since launch, for the sync test panel.
  static inline float resync_count = 0;
  // Seconds between resync checks.
  static constexpr float syncInterval = 0.2f;
  // Units a second gained each second of the fast fall, for each step of the setting.
  static constexpr float kAcceleratorPerSettingStep = 50;
  // Resync checks stop once the item is below this world height.
  static constexpr float kScreenTopY = 16;
  // Song seconds before which no resync is checked.
  static constexpr float kEarliestResyncSongTime = 0.03f;

  struct Setup {
    // Corrects the resync and traces the fast fall.
    bool isDebug = false;
    // Only notes report their fast fall and resync; bonus coins move too.
    bool isEatableNote = true;
  };

  EatableMove();
  explicit EatableMove(Setup setup) : isDebug(setup.isDebug), isEatableNote(setup.isEatableNote) {}

  void GetVars();
  void StartFastMoving();
  // Moves the item in `rewindDuration` real seconds to where it stands when the song is at
  // `rewindPosition`, `addedTime` seconds later, at `movespeed`.
  void StartRewinding(float rewindDuration, float rewindPosition, float syncBarY, float movespeed,
                      float addedTime);
  // No resync for `sec` real seconds.
  void DelaySyncFor(float sec);
  void ForceResync();
  // Ends a rewind under way and a delayed resync: a pooled item's next life starts clean.
  void ForgetPending();

  bool IsMovingFast() const { return isMovingFast; }
  void SetIsMovingFast(bool isFast) { isMovingFast = isFast; }
  bool IsRewinding() const { return isRewinding; }
  bool IsResyncAllowed() const { return isResync; }
  bool AlreadySyncedOnce() const { return alreadySyncedOnce; }
  float MoveFastSpeed() const { return moveFastSpeed; }
  float SpeedAccelerator() const { return speedAccelerator; }
  bool IsEatableNote() const { return isEatableNote; }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override;
  void OnLateFrame() override;

  void OnGameStateChanged(core::GameState state);
  void UpdateFastFall(float delta);
  void CheckResync(float delta);
  void TraceFastFall(float delta);
  static float NoteSpeed();

  bool isDebug;
  bool isMovingFast = false;
  float moveFastSpeed = 0;
  float speedAccelerator = 0;
  const FallingItem* eatable = nullptr;
  float timeSinceLastResync = 0;
  float epsilonTime = 0.03f;
  float epsilonDistance = 0;
  bool alreadySyncedOnce = false;
  bool isResync = true;
  float screenTopY = kScreenTopY;
  bool isEatableNote;
  float sinceStart = 0;
  float sinceTrace = 0;
  // Renewed to end the rewind tween and the delayed resync of this life.
  Scope pending_;
  bool isRewinding = false;
};

}  // namespace purrlo::notes
