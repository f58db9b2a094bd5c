#pragma once

#include "core/scene_instance.h"
#include "devtools/canvas_test_sync.h"
#include "engine/base/ref.h"
#include "notes/song/song_player.h"

namespace purrlo::devtools {

// The developers' note-sync test of the main scene: for every bite, how far the note's time lies
// from the song as it is heard, which its readout counts while the developer has it count. The
// readout shows while the tunable of the test is on, in admin mode.
class GameplayTestManager : public core::SceneInstance<GameplayTestManager> {
 public:
  // Seconds: the largest difference that still counts as in sync.
  static constexpr float kDefaultEpsilon = 0.03f;

  explicit GameplayTestManager(CanvasTestSync& canvasTestSync) : canvasTestSync(canvasTestSync) {}

  bool IsTestingNoteSync() const { return isTestingNoteSync; }
  CanvasTestSync* Readout() const { return canvasTestSync.Get(); }

  // `noteTime` is the bitten note's time in the song, in milliseconds.
  void CheckNoteSync(double noteTime);
  void UpdateTestSyncUI(float delta, bool isMissed);
  void SwitchTestSyncNoteState();
  void SetSongStartTime(float timeSinceStart) { songStartTimeSinceLevelLoad = timeSinceStart; }

  float epsilon = kDefaultEpsilon;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override;

  void OnTestSyncStatusChanged(bool newStatus);

  Ref<CanvasTestSync> canvasTestSync;
  Ref<notes::SongPlayer> songPlayer;
  bool isTestingNoteSync = false;
  float songStartTimeSinceLevelLoad = 0;
};

}  // namespace purrlo::devtools
