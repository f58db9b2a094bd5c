#include <fmt/core.h>

#include <algorithm>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/motion/tween.h"
#include "engine/system/time.h"
#include "notes/song/eating_notes.h"
#include "notes/song/endless_mode_audio_mixer.h"
#include "notes/song/song_player.h"
#include "notes/spawner/eatable_generator2.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

// What the song's sound does on each game state: pauses, rewinds, the song's end and the endless
// loop.
namespace purrlo::notes {
namespace {

using core::GameState;
using core::GameSystem;
using core::LogLevel;

void Debug(const std::string& line) {
  GameSystem::Log(line, LogLevel::Debug);
}

GameplaySceneTesterSetting* Tunables() {
  return GameplaySceneTesterSetting::Instance();
}

// How far a return to play goes back: the rewind time, or more to take in a long note that a cat
// was eating.
float RewindSeconds() {
  const float setting = core::SettingManager::GetFloat(core::SettingName::RewindTime);
  const double eating = EatingNotes::Current().LongestEatingNoteMilliseconds() / 1000;
  return std::max(setting, static_cast<float>(eating));
}

}  // namespace

void SongPlayer::OnGameStateChanged(GameState state) {
  switch (state) {
    case GameState::Home:
    case GameState::Restart:
      ResetSong();
      break;
    case GameState::ActionPhase:
    case GameState::Failed:
      PauseSong();
      break;
    case GameState::Playing:
      StartOrResumePlaying();
      break;
    case GameState::Paused:
      PauseForState();
      // Only a return of focus pauses in the song-end wait. Were the wait to run out in the
      // pause, the song could not end and its notes would be gone; the end comes again in play.
      StopSongEndWait();
      break;
    case GameState::Missed:
    case GameState::ShowRevive:
      PauseSong();
      StopSongEndWait();
      break;
    case GameState::Continue:
      if (isDuringRewind) {
        GameSystem::Log("Don't rewind during another rewind.", LogLevel::Error);
        break;
      }
      Rewind(GetSongTime());
      break;
    case GameState::Resume:
      // A start delay that the pause held counts on only with its call, when play resumes: were
      // it to count now, the notes would arrive early by the wait for the touch.
      Rewind(pausedPosition);
      break;
    case GameState::Revive:
      Rewind(GetSongTime());
      break;
    default:
      break;
  }
}

void SongPlayer::ResetSong() {
  Debug("Reset Song");
  isGameStarted = false;
  pausedPosition = -1;
  audioSource.Seek(0);
  audioSource.Play();
  audioSource.Pause();
  GameSystem::Log(GetNode().Name() + " played and paused", LogLevel::Warning);
  playedTime = 0;
  ResetProgress();
  IS_WATING_FOR_SONG_END = false;
  songTimeDuringPlaying = -1;
  recordSongTimeDuringPlaying = true;
  // A start delay or an endless break that a pause held belongs to the play that has ended: were
  // it to run on in the next play, that play would start short of its delay and wait out a new
  // one after its first miss.
  Tweens::Kill(TWEEN_ID_START_DELAY);
  isDuringDelay = false;
  isCountingDownDelayTimeLeft = false;
  _delayTimeLeft = 0;
  _isDuringEndlessModeBreak = false;
}

void SongPlayer::StartOrResumePlaying() {
  Debug("OnGameStatePlaying");
  if (isDuringDelay) {
    Debug("Resume delayPlayingStarted");
    Tweens::Resume(TWEEN_ID_START_DELAY);
    isCountingDownDelayTimeLeft = true;
    return;
  }
  if (isGameStarted) {
    PlaySong();
    return;
  }
  const float delay = Tunables() != nullptr ? Tunables()->SongStartDelay() : 0;
  PlaySongInDelayTime(
      delay, [this] { PlaySong(); }, true);
}

void SongPlayer::PauseForState() {
  isCountingDownDelayTimeLeft = false;
  if (isDuringDelay) {
    Debug("OnGamePaused:delayPlayingStarted");
    Tweens::Pause(TWEEN_ID_START_DELAY);
    return;
  }
  const core::StatesManager* states = core::StatesManager::Instance();
  if (states != nullptr && states->LASTSTATE() == GameState::Playing) PauseSong();
}

void SongPlayer::PauseSong() {
  const float time = GetCurrentSongTime();
  if (time > pausedPosition) {
    pausedPosition = time;
    Debug(fmt::format("OnGamePaused:new pausedPosition={}", time));
  } else {
    GameSystem::Log(fmt::format("OnGamePaused:last pausedPosition={}", pausedPosition),
                    LogLevel::Warning);
  }
  audioSource.Pause();
}

void SongPlayer::Rewind(float from) {
  RewindAudio(from - RewindSeconds());
}

void SongPlayer::RewindAudio(float position) {
  Debug(fmt::format("RewindAudio:{}", position));
  audioSource.Pause();
  position = std::clamp(position, 0.0f, clipLength);
  const float before = GetSongTime();
  audioSource.Seek(position);
  // A reload after a change of device returns to the place that play goes on from.
  if (songTimeDuringPlaying >= 0) songTimeDuringPlaying = position;
  isDuringRewind = true;
  const float duration = before - position;
  Debug(fmt::format("OnRewindStarted, duration = {}, position = {}", duration, position));
  OnRewindStarted.Raise(duration, position);
  StartRoutine(FinishRewind(*this, duration + kRewindSettleSeconds));
}

Routine SongPlayer::FinishRewind(Ref<SongPlayer> player, float wait) {
  co_await RealSeconds(wait);
  if (!player) co_return;
  Debug(fmt::format("Rewind Finished after {}", wait));
  player->isDuringRewind = false;
  OnRewindFinish.Raise();
}

void SongPlayer::InvokeSongEnd() {
  Debug("Unpause in purrlo_songPlayer, waiting for song end");
  IS_WATING_FOR_SONG_END = true;
  if (catalogue::SongManager::IsEndlessMode()) pausedPosition = -1;
  songEndWait = StartRoutine(WaitForSongEnd(*this));
}

Routine SongPlayer::WaitForSongEnd(Ref<SongPlayer> player) {
  co_await RealSeconds(SongEndTime);
  if (!player) co_return;
  player->songEndWait.reset();
  IS_WATING_FOR_SONG_END = false;
  player->audioSource.Pause();
  Debug("Invoke song end");
  if (EatableGenerator2* spawner = EatableGenerator2::Instance()) spawner->ClearAllActiveNotes();
  if (catalogue::SongManager::IsEndlessMode()) {
    player->StartEndlessLoop();
  } else {
    OnSongEnd.Raise();
  }
}

void SongPlayer::StopSongEndWait() {
  if (!songEndWait) return;
  songEndWait->Stop();
  songEndWait.reset();
  IS_WATING_FOR_SONG_END = false;
  Debug("Song end coroutine stopped.");
  OnEndSongCoroutineStopped.Raise();
}

void SongPlayer::StartEndlessLoop() {
  GameSystem::Log("Invoke song end endless mode", LogLevel::Warning);
  _isDuringEndlessModeBreak = true;
  _timeEndlessModeBreakStarted = static_cast<float>(Time::Now());
  _curAudioPitch += SPEED_ADDED_MULTIPLIER_ENDLESSMODE;
  audioSource.pitch = _curAudioPitch;
  audioSource.Seek(0);
  // A change of device in the break brings the sound back to the loop's start, not the last end.
  if (songTimeDuringPlaying >= 0) songTimeDuringPlaying = 0;
  _mixer.SetPitch(1 / _curAudioPitch);
  if (Tunables() != nullptr) Tunables()->SetGameSpeed(_curAudioPitch);
  OnEndlessModeCoroutineStarted.Raise();
  PlaySongInDelayTime(
      catalogue::SongManager::endlessModeTimeBreak,
      [this] {
        audioSource.Play();
        Debug(GetNode().Name() + " played");
        _isDuringEndlessModeBreak = false;
      },
      false);
}

void SongPlayer::ResetEndlessModeSettingOnHomeAndRestart() {
  GameSystem::Log(GetNode().Name() + " reset endless mode settings", LogLevel::Error);
  float gameSpeed = 1;
  if (GameplaySceneTesterSetting* tunables = Tunables()) {
    tunables->ResetEndlessSettings();
    gameSpeed = tunables->GameSpeed();
  }
  _curAudioPitch = gameSpeed;
  _mixer.SetPitch(1 / gameSpeed);
  audioSource.pitch = _curAudioPitch;
}

}  // namespace purrlo::notes
