#pragma once

#include <array>
#include <functional>

#include "core/game_system.h"
#include "core/scene_instance.h"
#include "core/states/game_state.h"
#include "engine/base/event.h"

namespace purrlo::gameplay {

// The extra-hearts booster: after a rewarded video on the home screen, songs start with two more
// lives until one is completed or failed, or the player goes home from play. The settings remember
// it, so that the gameplay scene made again (after the tower, say) keeps it; a new run of the game
// starts without it.
class BoosterExtraHearts : public core::SceneInstance<BoosterExtraHearts> {
 public:
  static constexpr bool IS_BOOSTER_FEATURE_ACTIVE = true;
  static constexpr int EXTRA_HEARTS_COUNT = 2;
  // The states that end the booster.
  static constexpr std::array extraHeartsDisabledStates{
      core::GameState::Home, core::GameState::Complete, core::GameState::Failed};
  // Coming Home from these keeps it: the player has not left a song.
  static constexpr std::array extraheartNotDisabledStatesOnHome{
      core::GameState::Settings, core::GameState::Shop, core::GameState::SelectSong,
      core::GameState::Loading, core::GameState::Building};

  static inline Event<> OnExtraHeartsBoosterActivated;
  static inline Event<> OnExtraHeartsBoosterDeactivated;

  // The lives of the song in play, which the scene's manager holds: raised by the booster's two,
  // and put back to the lives setting.
  struct SongLives {
    // False, and no change, when they cannot be raised.
    std::function<bool(int add)> add;
    std::function<void()> reset;
  };

  explicit BoosterExtraHearts(SongLives lives) : lives_(std::move(lives)) {}

  // Two more lives for the song; nothing when it is on already or the lives cannot be raised.
  void ActivateExtraHearts();
  // Lives back to the setting, when it is on.
  void DisableExtraHearts();
  // The state machine is about to go Home from `stateBeforeHome`.
  void SetupBoosterOnHome(core::GameState stateBeforeHome);
  bool IsActive() const { return isActive; }

  // The next run of the game starts without it.
  static void OnApplicationQuit();

 private:
  void OnCreate() override { Register(); }
  void OnActivate() override;

  void OnGameStateChanged(core::GameState state);
  static bool KeepsOnHomeFrom(core::GameState state);

  core::LogLevel _debugLevel = core::LogLevel::Debug;
  core::LogLevel _warningLevel = core::LogLevel::Warning;
  SongLives lives_;
  bool isActive = false;
};

}  // namespace purrlo::gameplay
