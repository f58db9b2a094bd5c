#pragma once

#include <functional>
#include <memory>

#include "core/single_instance.h"
#include "core/states/game_state.h"
#include "core/states/state_effects.h"
#include "engine/base/event.h"

namespace purrlo::core {

// The hub of the game: the current state, a fixed table of the changes that are allowed, and an
// event for each change that is accepted. Everything that acts by state follows that event. It also
// runs the few changes that come by time, and turns a loss of focus during a song into a pause.
class StatesManager : public SingleInstance<StatesManager> {
 public:
  static constexpr float kStateLockedSeconds = 0.4f;
  static constexpr float kHomeToActionPhaseSeconds = 0.5f;
  static constexpr float kMissedToContinueSeconds = 2.0f;
  static constexpr float kResumeAfterSuspendSeconds = 0.1f;

  // After every accepted change, with the state and the one before already updated.
  static inline Event<GameState> OnGameStateChanged;
  static inline Event<> OnApplicationLoseFocusDuringPlaying;
  static inline Event<> OnApplicationResumeFocusAfterSuspended;
  static inline Event<> OnApplicationResumeFocusAfterNotSuspended;

  // Whether the table allows the change, whatever the lock says.
  static bool IsAllowed(GameState from, GameState to);
  // Held by the state machine, for the run. Without one, changes set nothing off.
  static void UseEffects(std::unique_ptr<StateEffects> effects);

  GameState GAMESTATE() const { return gameState_; }
  GameState LASTSTATE() const { return lastState_; }
  bool IsGamePaused() const { return isGamePaused_; }
  // Home and the states from which a song is about to be played or played again.
  bool IsInPreparationPhases() const;

  // The only way the state changes. False when it is locked, the table refuses, or nothing would
  // change.
  bool ChangeGameState(GameState target);

  bool ChangeToHome(bool resetGame);
  bool ChangeToActionPhase();
  void StartPlaying(const std::function<void()>& callback);
  // With `forcePause`, the game counts as paused even when the change is refused.
  bool PauseGame(bool forcePause);
  bool ChangeToMissed();
  void ChangeToShowRevive();
  bool ChangeToFailed();
  bool ChangeToRestart();
  void ChangeToNextSongState();
  bool ChangeToRevive();
  bool ChangeToResume();
  bool ChangeToSelectSongState();
  bool ChangeToSettings();
  bool ChangeToSelectSkin();
  bool ChangeToShop();
  bool ChangeToTheme();
  bool ChangeToBuilding();
  bool ChangeToNewSongs();

  void OnGamePaused() { isGamePaused_ = true; }
  void OnGameResumed() { isGamePaused_ = false; }
  // The song has ended: Complete.
  void SongEnded();
  // Loads the current scene again, and so comes back to Home.
  void ReloadScene();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFocusChanged(bool hasFocus);
  void OnSceneLoaded(const std::string& scene);
  void StartHomeTimer();
  static Routine ResumeAfterSuspension(Ref<StatesManager> manager);

  GameState gameState_ = GameState::Loading;
  GameState lastState_ = GameState::Loading;
  bool stateLocked_ = false;
  bool isGamePaused_ = false;
  bool pausedByAppSuspended_ = false;
};

}  // namespace purrlo::core
