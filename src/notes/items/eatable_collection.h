#pragma once

#include "core/scene_instance.h"
#include "core/states/game_state.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"

namespace purrlo::notes {

class EatableObject;

// The note container. Every falling item hangs in it, placed by the spawner at the height that its
// time in the song requires, so one motion keeps them all in step: while the game is Playing it
// falls at the note speed, and it eases toward where the song clock puts its notes, so that a hitch
// or an audio device that runs fast does not slide the food off the music.
class EatableCollection : public core::SceneInstance<EatableCollection> {
 public:
  // Real seconds between releasing every item and telling the spawner to begin again.
  static constexpr float TimeFromFinishResetToGenerateNotes = 0.1f;
  // Real seconds in which the container closes most of the way to where the song clock puts it.
  static constexpr float kClockEaseSeconds = 0.05f;
  // Song seconds of travel beyond which a note's height is no word on where the clock is.
  static constexpr float kMostTrustedErrorSeconds = 0.5f;
  // Seconds before the end of the song's sound from which its clock is taken to have stopped.
  static constexpr float kSoundEndToleranceSeconds = 0.05f;

  // The container has released its items on Home or Restart; the spawner begins again.
  static inline Event<> OnFinishReset;

  void EnableNotes();
  void DisableNotes();
  void ResetNotes();
  void EnableCoin();
  void DisableCoin();
  void ResetPosition();
  // A new endless loop: back to the start, and moving again a frame later if still Playing.
  void OnEndlessModeCoroutineStarted();

  bool IsMoving() const { return isMoving; }
  Vec2 OriginalPosition() const { return originalPosition; }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnLateFrame() override;

  void OnGameStateChanged(core::GameState state);
  // How far the container stands from where the song clock puts it, by one of its notes; 0 when
  // no note can tell.
  float ClockError() const;
  static Routine RaiseFinishReset();
  static Routine MoveAgainNextFrame(Ref<EatableCollection> collection);

  Vec2 originalPosition{0};
  bool isMoving = false;
};

}  // namespace purrlo::notes
