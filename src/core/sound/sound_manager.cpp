/*
 * Plays the interface's short sounds as one-shots on a single shared source. The calls that play
 * look up the manager through Audible(), so with the sound off or no manager they do nothing.
 * Clicks, errors and "only one" sounds go through PlayGated, which needs isFinish_ to be true and
 * then closes the gate for a time; the other sounds ignore the gate and leave it as it is.
 */
#include "core/sound/sound_manager.h"

#include "core/settings/setting_manager.h"
#include "engine/motion/tweening.h"

namespace purrlo::core {
namespace {

// The manager, when it exists and the player wants sound.
SoundManager* Audible() {
  return SettingManager::GetBool(SettingName::Sound) ? SoundManager::Instance() : nullptr;
}

}  // namespace

void SoundManager::PlaySound(const AudioClip& clip) {
  if (SoundManager* manager = Audible()) manager->source_->PlayOneShot(clip);
}

// Takes a member pointer rather than a clip, so that callers need no manager at hand: the clip is
// looked up only once Audible() has found one.
void SoundManager::Play(AudioClip Clips::*clip) {
  if (SoundManager* manager = Audible()) manager->source_->PlayOneShot(manager->clips_.*clip);
}

// The gate is shared, not kept per clip: after a 3-second clip from PlayOnlyOneSound, a click
// within those 3 seconds is silent. A sound that is refused does not lengthen the wait.
void SoundManager::PlayGated(const AudioClip& clip, float gateSeconds) {
  SoundManager* manager = Audible();
  if (manager == nullptr || !manager->isFinish_) return;
  manager->source_->PlayOneShot(clip);
  SetPlaySound(gateSeconds);
}

void SoundManager::PlayClickSfx() {
  if (SoundManager* manager = Instance()) PlayGated(manager->clips_.click, kGateSeconds);
}

void SoundManager::PlayErrorSound() {
  if (SoundManager* manager = Instance()) PlayGated(manager->clips_.error, kGateSeconds);
}

void SoundManager::PlayOnlyOneSound(const AudioClip& clip) {
  PlayGated(clip, static_cast<float>(clip.Length()));
}

void SoundManager::PlayPurchasedSfx() {
  Play(&Clips::purchased);
}

void SoundManager::PlayPurchasedSfx(std::function<void()> callback, float delaySeconds) {
  SoundManager* manager = Audible();
  if (manager == nullptr) return;
  manager->source_->PlayOneShot(manager->clips_.purchased);
  const float delay =
      delaySeconds == 0 ? static_cast<float>(manager->clips_.purchased.Length()) : delaySeconds;
  tween::After(*manager, delay, std::move(callback)).RealTime();
}

void SoundManager::PlayNewItemSfx() {
  Play(&Clips::newItem);
}

void SoundManager::PlayNewSongSfx() {
  Play(&Clips::newSong);
}

void SoundManager::PlayMeowSfx() {
  Play(&Clips::meow);
}

void SoundManager::PlayEquipSfx() {
  Play(&Clips::equip);
}

void SoundManager::PlayIncreasingSfx() {
  Play(&Clips::increasing);
}

void SoundManager::PlayGetBonusSfx() {
  Play(&Clips::getBonus);
}

void SoundManager::PlayPickUpSound() {
  Play(&Clips::pickup);
}

void SoundManager::StopAllSounds() {
  if (SoundManager* manager = Instance()) manager->source_->Stop();
}

// The timer belongs to gate_, which is renewed at each closing, so that the timer of an earlier
// closing does not open the gate too soon. It counts in real time and so runs on while the game's
// time is stopped.
void SoundManager::SetPlaySound(float seconds) {
  SoundManager* manager = Instance();
  if (manager == nullptr) return;
  manager->isFinish_ = false;
  manager->gate_.Renew();
  tween::After(manager->gate_, seconds, [manager] { manager->isFinish_ = true; }).RealTime();
}

void SoundManager::SetFinishSoundAfterDuration(float seconds) {
  SoundManager* manager = Instance();
  if (manager == nullptr || manager->isFinish_) return;
  tween::After(*manager, seconds, [manager] { manager->isFinish_ = true; }).RealTime();
}

bool SoundManager::IsGateOpen() {
  SoundManager* manager = Instance();
  return manager == nullptr || manager->isFinish_;
}

}  // namespace purrlo::core
