#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/records/song_info.h"
#include "core/scene_instance.h"
#include "core/states/game_state.h"
#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "engine/scene/routine.h"

namespace purrlo::notes {

class EndlessModeAudioMixer;

// Plays the song of the gameplay scene. Its sound's position is the clock that the whole note
// engine keeps to: notes are placed by it, resynchronise to it and are timed against it. It loads
// the song's sound, starts it after the start delay, keeps the furthest time played and the
// checkpoints, and on each game state pauses, rewinds, ends the song or loops it faster.
class SongPlayer : public core::SceneInstance<SongPlayer> {
 public:
  using OnLoaded = std::function<void(bool)>;

  static constexpr const char* TWEEN_ID_START_DELAY = "TWEEN_ID_START_DELAY";
  static constexpr float minimum_sound_fadein = 0.5f;
  static constexpr int CHECKPOINT_15S = 15;
  static constexpr int CHECKPOINT_30S = 30;
  static constexpr int CHECKPOINT_45S = 45;
  static constexpr int timeCheckPoints[] = {CHECKPOINT_15S, CHECKPOINT_30S, CHECKPOINT_45S};
  static constexpr float SPEED_ADDED_MULTIPLIER_ENDLESSMODE = 0.2f;
  static constexpr float PITCH_MAX = 3.0f;
  // Real seconds between the end-of-song signal and the song's end.
  static constexpr float SongEndTime = 2.0f;
  // Real seconds that a rewind's finish comes after the sound it moved back.
  static constexpr float kRewindSettleSeconds = 0.5f;
  static constexpr const char* kTag = "SongPlayer";

  // Every frame in every state, with the time played so far; negative during the start delay.
  static inline Event<float> OnSongPlaying;
  // At 15, 30 and 45 s of the song, once each in a play.
  static inline Event<int> OnSongCheckPoint;
  // The sound went back: by `duration` seconds, to `position`.
  static inline Event<float, float> OnRewindStarted;
  static inline Event<> OnRewindFinish;
  static inline Event<> OnSongEnd;
  static inline Event<> OnEndSongCoroutineStopped;
  static inline Event<> OnEndlessModeCoroutineStarted;
  // The sound starts or resumes, this many seconds after the scene was loaded. The developers'
  // sync test keeps it.
  static inline Event<float> OnAudioStarted;
  // The song-end wait is pending.
  static inline bool IS_WATING_FOR_SONG_END = false;

  SongPlayer(AudioSource& audioSource, EndlessModeAudioMixer& mixer)
      : audioSource(audioSource), _mixer(mixer) {}

  // Loads the song's sound and leaves it paused at 0; reports false when there is no sound. The
  // song already loaded is only sent back to 0, unless `forceLoad`. The catalogue downloads a
  // missing sound before it asks, and plays the previews itself.
  void LoadSongForPlaying(const core::SongInfo& songInfo, const OnLoaded& onComplete,
                          bool forceLoad);

  // The song clock: where the sound is, in seconds.
  float GetSongTime() const;
  float GetCurrentSongTime() const;
  float GetPlayedTime() const;
  static float GetSongProgress();
  float CurAudioPitch() const;
  bool IsDuringDelay() const { return isDuringDelay; }
  float DelayTimeLeft() const { return _delayTimeLeft; }
  bool IsDuringRewind() const { return isDuringRewind; }
  bool IsDuringEndlessModeBreak() const { return _isDuringEndlessModeBreak; }
  float TimeEndlessModeBreakStarted() const { return _timeEndlessModeBreakStarted; }
  float ClipLength() const { return clipLength; }
  const AudioSource& Source() const { return audioSource; }
  // The sound's time in the last frame of play; -1 before the play has begun.
  float SongTimeDuringPlaying() const { return songTimeDuringPlaying; }
  const std::optional<core::SongInfo>& CurrentSongInPlay() const { return currentSongInPlay; }

  void PauseSong();
  void ResetEndlessModeSettingOnHomeAndRestart();
  // The end-of-song signal: the song ends, or loops, two seconds from now.
  void InvokeSongEnd();

  // Sets the volume to `start` and moves it evenly to `end` over `duration` game seconds.
  static Routine FadingAudio(Ref<AudioSource> source, float duration, float start, float end);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;

  // Loading.
  void TakeClip(const core::SongInfo& song, AudioClip clip);

  // The start delay and playing.
  void PlaySongInDelayTime(float delayTime, std::function<void()> playCallback,
                           bool fireSongStartEvent);
  void PlaySong();

  // What each game state does to the sound.
  void OnGameStateChanged(core::GameState state);
  void ResetSong();
  void StartOrResumePlaying();
  void PauseForState();
  void Rewind(float from);
  void RewindAudio(float position);
  static Routine FinishRewind(Ref<SongPlayer> player, float wait);
  void StopSongEndWait();
  static Routine WaitForSongEnd(Ref<SongPlayer> player);
  void StartEndlessLoop();
  static void ResetProgress();

  // Focus, advertisements and the audio device.
  void OnLoseFocus();
  void OnFocusBack(bool afterSuspension);
  void OnAudioDeviceChanged();

  AudioSource& audioSource;
  EndlessModeAudioMixer& _mixer;
  std::optional<core::SongInfo> currentSongInPlay;
  AudioClip currentSongClip;
  float clipLength = 0;
  float playedTime = 0;
  bool isGameStarted = false;
  bool isDuringDelay = false;
  float _delayTimeLeft = 0;
  bool isCountingDownDelayTimeLeft = false;
  float songTimeDuringPlaying = -1;
  bool recordSongTimeDuringPlaying = true;
  float _curAudioPitch = 1;
  float pausedPosition = -1;
  bool isDuringRewind = false;
  bool _isDuringEndlessModeBreak = false;
  float _timeEndlessModeBreakStarted = 0;
  std::optional<RunningRoutine> songEndWait;
};

}  // namespace purrlo::notes
