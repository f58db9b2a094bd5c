#pragma once

#include <functional>

#include "core/single_instance.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace purrlo::core {

// The short sounds of the interface, each played once over whatever else is playing, and only
// while the sound switch is on. Clicks, errors and "only one" sounds share a gate, so that a burst
// of taps sounds once.
class SoundManager : public SingleInstance<SoundManager> {
 public:
  static constexpr float kGateSeconds = 0.1f;

  struct Clips {
    AudioClip click;
    AudioClip purchased;
    AudioClip equip;
    AudioClip meow;
    AudioClip newItem;
    AudioClip newSong;
    AudioClip increasing;
    AudioClip getBonus;
    AudioClip pickup;
    AudioClip error;
  };

  SoundManager(AudioSource& source, Clips clips) : source_(source), clips_(std::move(clips)) {}

  static void PlayClickSfx();
  static void PlayErrorSound();
  // Only while the gate is open, which it then keeps closed for the clip's length.
  static void PlayOnlyOneSound(const AudioClip& clip);
  static void PlaySound(const AudioClip& clip);
  static void PlayPurchasedSfx();
  // Runs `callback` after `delaySeconds` of real time, or after the clip when that is 0. With the
  // sound off, nothing plays and the callback never runs.
  static void PlayPurchasedSfx(std::function<void()> callback, float delaySeconds);
  static void PlayNewItemSfx();
  static void PlayNewSongSfx();
  static void PlayMeowSfx();
  static void PlayEquipSfx();
  static void PlayIncreasingSfx();
  static void PlayGetBonusSfx();
  static void PlayPickUpSound();
  static void StopAllSounds();
  // Closes the gate, and opens it after `seconds`.
  static void SetPlaySound(float seconds);
  // Opens a closed gate after `seconds`.
  static void SetFinishSoundAfterDuration(float seconds);

  static bool IsGateOpen();

 private:
  void OnCreate() override { Register(); }
  static void PlayGated(const AudioClip& clip, float gateSeconds);
  static void Play(AudioClip Clips::*clip);

  Ref<AudioSource> source_;
  Clips clips_;
  bool isFinish_ = true;
  Scope gate_;
};

}  // namespace purrlo::core
