/*
 * Loads a song's sound, runs the wait before it starts and keeps the times that are read from it.
 * A load ends in TakeClip, which leaves the sound paused; the state handlers in
 * song_player_states.cpp then call PlaySongInDelayTime, whose callback starts the sound. OnFrame
 * turns the sound's position into the played time, the progress and the checkpoints, while
 * songTimeDuringPlaying separately remembers where to return after a change of audio device.
 * ResetSong clears all of these for the next play.
 */
#include "notes/song/song_player.h"

#include <fmt/core.h>

#include <cmath>

#include "catalogue/downloads/download_manager.h"
#include "catalogue/song_files.h"
#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/audio/audio.h"
#include "engine/motion/tweening.h"
#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "services/ads/ad_events.h"
#include "services/analytics/analytics_manager.h"

// Loading the song's sound, the clock, the start delay, focus, advertisements and the device.
namespace purrlo::notes {
namespace {

using catalogue::DownloadManager;
using core::GameState;
using core::GameSystem;
using core::LogLevel;

// Kept outside the player, so the static GetSongProgress can answer without an instance.
struct Progress {
  float songProgress = 0;
  // Index into timeCheckPoints of the next one to report; 3 means that all have been reported.
  int currentCheckPoint = 0;
};
PerRun<Progress> progress;

void Debug(const std::string& line) {
  GameSystem::Log(line, LogLevel::Debug);
}

void Warning(const std::string& line) {
  GameSystem::Log(line, LogLevel::Warning);
}

// May be null, so callers test it before they ask for the state.
core::StatesManager* States() {
  return core::StatesManager::Instance();
}

// Where the sound of a song is loaded from: an imported song's own file, the packaged one, or
// the downloaded one.
std::string AudioLocation(const core::SongInfo& song) {
  // The order decides for a song with both flags set: its own file wins over the packaged one.
  if (song.isLocal) return DownloadManager::GetFullPathOnPlatform(song.fileAudio);
  if (song.offlineAudio) return catalogue::song_files::AudioFileOf(song).string();
  return DownloadManager::GetAudioPathForLoading(song.id);
}

}  // namespace

void SongPlayer::OnCreate() {
  if (!Register()) return;
  GetNode().SetTag(kTag);
}

void SongPlayer::OnActivate() {
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
  Follow(core::StatesManager::OnApplicationLoseFocusDuringPlaying, [this] { OnLoseFocus(); });
  Follow(core::StatesManager::OnApplicationResumeFocusAfterSuspended,
         [this] { OnFocusBack(true); });
  Follow(core::StatesManager::OnApplicationResumeFocusAfterNotSuspended,
         [this] { OnFocusBack(false); });
  // An advertisement silences the song and stops game time together. Closing it sets both to 1,
  // whatever they were before.
  const auto mute = [this] {
    audioSource.volume = 0;
    Time::SetScale(0);
  };
  const auto unmute = [this] {
    audioSource.volume = 1;
    Time::SetScale(1);
  };
  Follow(services::AdEvents::FsAdShowSuccess, mute);
  Follow(services::AdEvents::VideoAdShowSuccess, mute);
  Follow(services::AdEvents::FsAdFinish, unmute);
  Follow(services::AdEvents::VideoAdClosed, unmute);
  Follow(Audio::OnDeviceChanged, [this] { OnAudioDeviceChanged(); });
}

void SongPlayer::OnFrame() {
  if (isCountingDownDelayTimeLeft) {
    _delayTimeLeft -= Time::Delta();
    if (_delayTimeLeft <= 0) {
      _delayTimeLeft = 0;
      isCountingDownDelayTimeLeft = false;
    }
  }
  // Before the song starts, the time played is the wait still ahead of it.
  OnSongPlaying.Raise(isDuringDelay ? -_delayTimeLeft : playedTime);
  core::StatesManager* states = States();
  if (states != nullptr && states->GAMESTATE() == GameState::Playing) {
    const float songTime = GetSongTime();
    // playedTime only moves forward here: after a rewind from 40 s to 37 s it stays at 40 until
    // the sound passes that point again, and the progress waits with it.
    if (songTime > playedTime) {
      playedTime = songTime;
      progress->songProgress = clipLength > 0 ? songTime / clipLength : 0;
    }
    // Positions up to 0.1 s are not recorded, so a sound that drops back to 0 does not wipe out
    // the place to return to.
    if (songTime > 0.1f && recordSongTimeDuringPlaying) songTimeDuringPlaying = songTime;
  }
  int& checkPoint = progress->currentCheckPoint;
  // Reports at most one checkpoint a frame. The index moves on after each, so a rewind across 15 s
  // does not report it twice.
  if (checkPoint < static_cast<int>(std::size(timeCheckPoints)) &&
      playedTime >= static_cast<float>(timeCheckPoints[checkPoint])) {
    OnSongCheckPoint.Raise(timeCheckPoints[checkPoint]);
    ++checkPoint;
  }
}

// Loading.

void SongPlayer::LoadSongForPlaying(const core::SongInfo& songInfo, const OnLoaded& onComplete,
                                    bool forceLoad) {
  Warning(fmt::format("Loading song audio of {} force load = {}", songInfo.id, forceLoad));
  audioSource.Seek(0);
  // The song already loaded completes within this call, while a real load answers later through
  // the callback.
  if (!forceLoad && currentSongInPlay && songInfo.id == currentSongInPlay->id) {
    if (onComplete) onComplete(true);
    return;
  }
  const std::string location = AudioLocation(songInfo);
  Warning(GetNode().Name() + " Mp3 path is: " + location);
  StartRoutine(DownloadManager::LoadAudio(
      location, [player = Ref<SongPlayer>(*this), songInfo, onComplete](AudioClip clip) {
        // The player may be gone by the time the clip arrives. The caller is still answered then,
        // with false.
        const bool isLoaded = player && clip;
        if (isLoaded) player->TakeClip(songInfo, std::move(clip));
        if (onComplete) onComplete(isLoaded);
      }));
}

void SongPlayer::TakeClip(const core::SongInfo& song, AudioClip clip) {
  currentSongInPlay = song;
  currentSongClip = std::move(clip);
  // Cached for the progress and for the upper limit of a rewind.
  clipLength = static_cast<float>(currentSongClip.Length());
  audioSource.SetClip(currentSongClip);
  // Playing and pausing at once leaves the sound started but silent; PlaySong later starts or
  // resumes it.
  audioSource.Play();
  audioSource.Pause();
  Warning(GetNode().Name() + " played and paused, clip not null, from device");
}

// The clock.

float SongPlayer::GetSongTime() const {
  return static_cast<float>(audioSource.Position());
}

float SongPlayer::GetCurrentSongTime() const {
  if (!audioSource.GetClip()) {
    Warning("GetCurrentSongTime:no audioSource");
    return 0;
  }
  const float time = GetSongTime();
  Debug(fmt::format("GetCurrentSongTime = {}", time));
  return time;
}

float SongPlayer::GetPlayedTime() const {
  Debug(fmt::format("GetPlayedTime:{}", playedTime));
  return playedTime;
}

float SongPlayer::GetSongProgress() {
  return progress->songProgress;
}

void SongPlayer::ResetProgress() {
  *progress = {};
}

float SongPlayer::CurAudioPitch() const {
  // A pitch near 0 is logged but still returned, so a caller that divides by it must guard itself.
  if (std::abs(_curAudioPitch) < 1e-6f) GameSystem::Log("divide by 0", LogLevel::Error);
  return _curAudioPitch;
}

// The start delay and playing.

void SongPlayer::PlaySongInDelayTime(float delayTime, std::function<void()> playCallback,
                                     bool fireSongStartEvent) {
  // The tween ends the wait, while _delayTimeLeft is a separate countdown that OnFrame runs for
  // its listeners. A pause has to hold both, as PauseForState does.
  _delayTimeLeft = delayTime;
  isDuringDelay = true;
  isCountingDownDelayTimeLeft = true;
  // Below any real position, so the next PauseSong records its place even at 0.
  pausedPosition = -1;
  Debug(fmt::format("Start playing with delay:{}", delayTime));
  tween::After(*this, delayTime,
               [this, playCallback = std::move(playCallback), fireSongStartEvent] {
                 // Cleared before the callback, so the code that starts the sound already sees the
                 // delay as over.
                 isDuringDelay = false;
                 isCountingDownDelayTimeLeft = false;
                 _delayTimeLeft = 0;
                 if (fireSongStartEvent) services::AnalyticsManager::SongStart();
                 if (playCallback) playCallback();
               })
      .Id(TWEEN_ID_START_DELAY)
      .RealTime();
  // Set while the delay still runs. StartOrResumePlaying tests isDuringDelay first, so a resume in
  // the wait continues it and does not start the sound early.
  isGameStarted = true;
}

void SongPlayer::PlaySong() {
  Debug("Song playing started");
  if (!audioSource.GetClip()) GameSystem::Log("Clip is null", LogLevel::Error);
  // Within a millisecond of 0 the sound starts afresh, which also covers a rewind to the very
  // beginning; elsewhere it resumes in place.
  if (std::abs(GetSongTime()) < 1e-3f) {
    Debug("Play Song");
    audioSource.Play();
  } else {
    Debug("Unpause Song");
    audioSource.Resume();
  }
  StartRoutine(FadingAudio(audioSource,
                           core::SettingManager::GetFloat(core::SettingName::RewindTime),
                           minimum_sound_fadein, 1));
  if (OnAudioStarted.HasListeners()) {
    OnAudioStarted.Raise(static_cast<float>(Scenes::TimeSinceLoad()));
  } else {
    Debug("Test Manager in Gameplay Scene is null");
  }
}

Routine SongPlayer::FadingAudio(Ref<AudioSource> source, float duration, float start, float end) {
  if (!source) co_return;
  source->volume = start;
  float elapsed = 0;
  while (source) {
    if (elapsed >= duration) {
      source->volume = end;
      co_return;
    }
    elapsed += Time::Delta();
    const float share = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1;
    source->volume = start + share * (end - start);
    co_await NextFrame();
  }
}

// Focus, advertisements and the audio device.

void SongPlayer::OnLoseFocus() {
  // Silences the sound without pausing it, and freezes songTimeDuringPlaying at its last recorded
  // value.
  audioSource.volume = 0;
  audioSource.pitch = 0;
  recordSongTimeDuringPlaying = false;
  Warning(fmt::format("On Lose Focus, Song Time During Playing = {}, audio source time = {}",
                      songTimeDuringPlaying, GetSongTime()));
}

void SongPlayer::OnFocusBack(bool afterSuspension) {
  // Without a suspension the volume is left alone here; PlaySong's fade brings it back to 1 when
  // the sound next starts or resumes.
  if (afterSuspension) audioSource.volume = 1;
  recordSongTimeDuringPlaying = true;
  // Restores the pitch of the current endless loop, such as 1.2 in the second one, rather than
  // plain 1.
  audioSource.pitch = CurAudioPitch();
}

void SongPlayer::OnAudioDeviceChanged() {
  Warning(fmt::format("ON CONFIGURATION CHANGED, audio time = {}, Change Device = {}",
                      GetSongTime(), true));
  core::StatesManager* states = States();
  if (states != nullptr && states->GAMESTATE() == GameState::SelectSong) {
    Debug("Reselect preview");
    catalogue::SongManager::ReselectCurrentSong();
  }
  // With no song loaded yet, the catalogue's current one is taken; if there is none either,
  // nothing is reloaded.
  if (!currentSongInPlay) {
    Warning("curernt song in play is null");
    if (const catalogue::SongRef current = catalogue::SongManager::GetCurrentSongNotNull()) {
      currentSongInPlay = *current;
    }
  }
  if (!currentSongInPlay) return;
  catalogue::SongRef song = catalogue::SongManager::GetSongById(currentSongInPlay->id);
  // A song that the catalogue does not find by id is reloaded from the player's own copy.
  if (!song) song = std::make_shared<core::SongInfo>(*currentSongInPlay);
  // The reload leaves the sound paused; a song that was sounding in play sounds on from where it
  // was, or it would stand still under the falling food.
  const bool wasSounding = audioSource.IsPlaying();
  catalogue::SongManager::LoadSongForPlaying(
      song,
      [player = Ref<SongPlayer>(*this), wasSounding](bool) {
        if (!player) return;
        // A negative value means that no play has begun, so there is no place to seek to.
        if (player->songTimeDuringPlaying >= 0)
          player->audioSource.Seek(player->songTimeDuringPlaying);
        const core::StatesManager* now = States();
        // The state is read afresh because it may have changed during the load: a game paused
        // meanwhile must stay silent.
        if (wasSounding && now != nullptr && now->GAMESTATE() == GameState::Playing) {
          player->audioSource.Resume();
        }
        Warning(fmt::format("after reload song, audio time = {}", player->songTimeDuringPlaying));
      },
      true, false);
}

}  // namespace purrlo::notes
