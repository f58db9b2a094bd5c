/*
 * Holds the game's current state and moves it along the table of allowed changes. Each request
 * ends in ChangeGameState, which checks the lock and the table, stores the new state and raises
 * OnGameStateChanged; the ChangeTo methods add what belongs around a change, such as the calls to
 * the plugged-in effects and the pause flag. Real-time timers carry the game from Home to
 * ActionPhase and out of Missed. Loading the main scene leads to Home, and losing focus during a
 * song stops time until focus returns, when the game is paused.
 */
#include "core/states/states_manager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/motion/tweening.h"
#include "engine/system/application.h"
#include "engine/system/time.h"

namespace purrlo::core {
namespace {

using enum GameState;

// The changes that are allowed, by the state they start from. No row holds its own state, so
// asking for the current state is always refused.
const std::map<GameState, std::vector<GameState>> kStateMap = {
    {Home, {ActionPhase, Settings, SelectSkin, SelectSong, Shop, Theme, Building, NewSongs}},
    {ActionPhase,
     {Playing, Paused, Home, SelectSkin, SelectSong, Settings, Shop, Theme, Building, NewSongs}},
    {Playing, {Paused, Complete, ShowRevive, Missed}},
    {Complete, {Home, NextSong, Restart}},
    {Paused, {Home, Resume}},
    {Missed, {Continue, ShowRevive}},
    {ShowRevive, {Revive, Failed}},
    {Failed, {Home, Restart}},
    {NextSong, {Home, Restart}},
    {Loading, {Home}},
    {SelectSong, {Home, ActionPhase}},
    {Settings, {Home, ActionPhase}},
    {SelectSkin, {Home, ActionPhase, Shop}},
    {Continue, {Paused, Playing}},
    {Resume, {Paused, Playing}},
    {Revive, {Paused, Playing}},
    {Restart, {Paused, Playing}},
    {Shop, {Home, SelectSkin}},
    {Theme, {Home, ActionPhase}},
    {Building, {Home, ActionPhase}},
    {NewSongs, {Home, ActionPhase}},
    // Download is never current, so this row never applies.
    {Download,
     {Home, ActionPhase, SelectSong, Settings, SelectSkin, Missed, Playing, Complete, Paused,
      ShowRevive, Failed, NextSong, Loading, Continue, Resume, Revive, Restart, Shop}},
};

// Playing and Missed are left out, and so are Loading and the screens opened from the menu, such
// as Shop and Settings.
const std::vector<GameState> kPreparedToPlayStates = {Home,       ActionPhase, Continue, Restart,
                                                      Revive,     Resume,      Paused,   Complete,
                                                      ShowRevive, Failed,      NextSong};

// Starts with the base class, whose methods do nothing, so that Effects() has an object to return
// before UseEffects is called. UseEffects must therefore not be given null.
struct State {
  std::unique_ptr<StateEffects> effects = std::make_unique<StateEffects>();
};
PerRun<State> state;

StateEffects& Effects() {
  return *state->effects;
}

void Log(const std::string& line, LogLevel level) {
  GameSystem::Log(line, level);
}

}  // namespace

// All and None have no row, so a change from either is refused, not an error.
bool StatesManager::IsAllowed(GameState from, GameState to) {
  const auto row = kStateMap.find(from);
  return row != kStateMap.end() && std::ranges::find(row->second, to) != row->second.end();
}

void StatesManager::UseEffects(std::unique_ptr<StateEffects> effects) {
  state->effects = std::move(effects);
}

bool StatesManager::IsInPreparationPhases() const {
  return std::ranges::find(kPreparedToPlayStates, gameState_) != kPreparedToPlayStates.end();
}

// A refusal leaves everything as it was: no event is raised and no timer starts. Listeners run
// inside this call, so by the time it returns true they have already acted on the new state, and
// one of them may have changed it again.
bool StatesManager::ChangeGameState(GameState target) {
  if (stateLocked_) {
    Log(fmt::format("State Locked. Cannot change state from {}", NameOf(gameState_)),
        LogLevel::Error);
    return false;
  }
  if (!IsAllowed(gameState_, target)) {
    Log(fmt::format("Cannot change state from {} to {} according to State Map.", NameOf(gameState_),
                    NameOf(target)),
        LogLevel::Error);
    return false;
  }
  Log(fmt::format("{} Game State changes from: {} to {}", GetNode().Name(), NameOf(gameState_),
                  NameOf(target)),
      LogLevel::Error);
  // Both states are updated before the event is raised, so that a listener that reads them sees
  // the new pair. From Home to Shop, LASTSTATE() is Home and GAMESTATE() is Shop.
  lastState_ = std::exchange(gameState_, target);

  // Each change unlocks when its own time is up, also a lock that a later change has set.
  tween::After(*this, kStateLockedSeconds, [this] {
    Log("state unlocked", LogLevel::Debug);
    stateLocked_ = false;
  }).RealTime();
  // Home alone sets the lock, and does so before the event, so that a listener that answers Home
  // by asking for another state is refused. The unlock comes at 0.4 seconds at the latest, before
  // the 0.5-second step to ActionPhase.
  if (target == Home) {
    stateLocked_ = true;
    StartHomeTimer();
  }
  OnGameStateChanged.Raise(target);
  return true;
}

void StatesManager::StartHomeTimer() {
  Log("ChangeStateHomeToActionPhase", LogLevel::Warning);
  tween::After(*this, kHomeToActionPhaseSeconds, [this] {
    // Cleared here too, since a lock still set would refuse the change to ActionPhase just below.
    stateLocked_ = false;
    // A screen opened from Home in the moment before stays open: most of them may go on to
    // ActionPhase, which would start a song under them.
    if (gameState_ == Home) ChangeGameState(ActionPhase);
  }).RealTime();
}

// The old state is passed on before the change because gameState_ is overwritten by it. AfterHome
// runs only on success, once the listeners of the event have finished.
bool StatesManager::ChangeToHome(bool resetGame) {
  Effects().BeforeHome(resetGame, gameState_);
  if (!ChangeGameState(Home)) return false;
  Effects().AfterHome(resetGame);
  return true;
}

bool StatesManager::ChangeToActionPhase() {
  if (!ChangeGameState(ActionPhase)) return false;
  Effects().AfterActionPhase();
  return true;
}

// When the change is refused, the callback does not run and the pause flag stays as it was.
// Otherwise the order is listeners, callback, flag, effects, so the callback may still find
// IsGamePaused() true.
void StatesManager::StartPlaying(const std::function<void()>& callback) {
  if (!ChangeGameState(Playing)) return;
  if (callback) callback();
  isGamePaused_ = false;
  Effects().AfterPlaying();
}

bool StatesManager::PauseGame(bool forcePause) {
  // The change is asked for first even when forced, so Paused becomes the state wherever the table
  // allows it. A forced pause that is refused sets the flag alone and leaves gameState_ as it is.
  if (ChangeGameState(Paused) || forcePause) {
    isGamePaused_ = true;
    return true;
  }
  return false;
}

bool StatesManager::ChangeToMissed() {
  if (!ChangeGameState(Missed)) return false;
  isGamePaused_ = true;
  // Lives are counted when the 2 seconds are over, not at the miss, so a life gained or lost in
  // between counts. With 0 left the game goes to ShowRevive, with 1 to Continue; the default
  // effects report 0.
  tween::After(*this, kMissedToContinueSeconds, [this] {
    ChangeGameState(Effects().LivesLeft() <= 0 ? ShowRevive : Continue);
  }).RealTime();
  return true;
}

void StatesManager::ChangeToShowRevive() {
  ChangeGameState(ShowRevive);
  isGamePaused_ = true;
}

bool StatesManager::ChangeToFailed() {
  if (!ChangeGameState(Failed)) return false;
  // Only an accepted failure switches the booster off; a refused one leaves the setting untouched.
  SettingManager::SetBool(SettingName::BoosterExtraHeartActive, false);
  return true;
}

bool StatesManager::ChangeToRestart() {
  Effects().BeforeRestart();
  return ChangeGameState(Restart);
}

void StatesManager::ChangeToNextSongState() {
  ChangeGameState(NextSong);
}

bool StatesManager::ChangeToRevive() {
  return ChangeGameState(Revive);
}

bool StatesManager::ChangeToResume() {
  return ChangeGameState(Resume);
}

bool StatesManager::ChangeToSelectSongState() {
  return ChangeGameState(SelectSong);
}

bool StatesManager::ChangeToSettings() {
  return ChangeGameState(Settings);
}

bool StatesManager::ChangeToSelectSkin() {
  return ChangeGameState(SelectSkin);
}

bool StatesManager::ChangeToShop() {
  return ChangeGameState(Shop);
}

bool StatesManager::ChangeToTheme() {
  return ChangeGameState(Theme);
}

bool StatesManager::ChangeToBuilding() {
  return ChangeGameState(Building);
}

bool StatesManager::ChangeToNewSongs() {
  return ChangeGameState(NewSongs);
}

void StatesManager::SongEnded() {
  Effects().OnSongEnd();
  ChangeGameState(Complete);
}

// Choosing no state itself, it relies on OnSceneLoaded to ask for Home once the scene has loaded,
// which happens for "Main" only.
void StatesManager::ReloadScene() {
  const std::string name = Scenes::Current().Name();
  Scenes::Load(name);
  Log("Loading Scene: " + name, LogLevel::Error);
}

void StatesManager::OnCreate() {
  Register();
}

void StatesManager::OnActivate() {
  Follow(Scenes::OnLoaded, [this](const std::string& scene) { OnSceneLoaded(scene); });
  Follow(Application::OnFocusChanged, [this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

void StatesManager::OnSceneLoaded(const std::string& scene) {
  engine::Log::Info("ChangeGameStateAfterLoadNewScene:{}", scene);
  if (scene != "Main") return;
  // An accepted Home starts the timer to ActionPhase by itself. A refused one, as when the state
  // is already Home, does not, so the timer is started here and the game still moves on.
  tween::After(*this, kHomeToActionPhaseSeconds, [this] {
    if (!ChangeToHome(false)) StartHomeTimer();
  }).RealTime();
}

// During the loss the state stays Playing and only time stands still. The flag remembers that it
// was this loss that stopped time, so that the return of focus knows to start it again.
void StatesManager::OnFocusChanged(bool hasFocus) {
  if (!hasFocus && gameState_ == Playing) {
    pausedByAppSuspended_ = true;
    Time::SetScale(0);
    OnApplicationLoseFocusDuringPlaying.Raise();
  } else if (pausedByAppSuspended_) {
    StartRoutine(ResumeAfterSuspension(*this));
  } else {
    OnApplicationResumeFocusAfterNotSuspended.Raise();
  }
}

Routine StatesManager::ResumeAfterSuspension(Ref<StatesManager> manager) {
  // Cleared before the wait, so that another focus event within that tenth of a second does not
  // start a second routine.
  manager->pausedByAppSuspended_ = false;
  // The wait must be in real time: the time scale is 0 here, and a wait in game time would not
  // end.
  co_await RealSeconds(kResumeAfterSuspendSeconds);
  Log(fmt::format("Pause Game On Resume On Suspended, Song Time During Playing = {}, audio "
                  "source time = {}",
                  Effects().PlayingTime(), Effects().AudioTime()),
      LogLevel::Debug);
  // Time runs again before the pause is asked for, so from here on it is the Paused state that
  // holds the song, not the time scale. Listeners of the event below find that change already
  // made.
  Time::SetScale(1);
  manager->PauseGame(false);
  OnApplicationResumeFocusAfterSuspended.Raise();
}

}  // namespace purrlo::core
