#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace purrlo::engine {
namespace {

// More would only be noise, and would take the mixer's slots from the music.
constexpr std::size_t kMostOneShots = 16;

// Beyond these the speed is still right, and only the key is off.
constexpr float kLowestCorrection = 1 / 16.f;
constexpr float kHighestCorrection = 4;

// Null when the mixer is full.
std::shared_ptr<Voice> StartVoice(const AudioClip& clip, double seconds, const StreamPlan& plan,
                                  const VoiceControls& controls) {
  const auto stream = std::make_shared<Stream>(clip.File(), seconds, plan);
  const auto voice = std::make_shared<Voice>(stream, controls);
  return Audio::GetMixer().Add(voice) ? voice : nullptr;
}

bool IsOver(const std::shared_ptr<Voice>& voice) {
  return voice->IsOverAt(Audio::FrameHeard());
}

}  // namespace

void AudioSource::SetClip(AudioClip clip) {
  clip_ = std::move(clip);
  Pause();
  Seek(0);
}

void AudioSource::Play() {
  Seek(0);
  Resume();
}

void AudioSource::Play(AudioClip clip) {
  SetClip(std::move(clip));
  Resume();
}

void AudioSource::Stop() {
  Pause();
  Seek(0);
  for (const auto& oneShot : std::exchange(oneShots_, {})) oneShot->Stop();
}

void AudioSource::Seek(double seconds) {
  // One that has run out stays silent.
  isPlaying_ = IsPlaying();
  if (voice_) std::exchange(voice_, nullptr)->Stop();
  restingSeconds_ = seconds > 0 ? std::min(seconds, clip_.Length()) : 0;
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
  if (!clip || !IsActive()) return;
  if (auto voice = StartVoice(clip, 0, {}, Controls(1))) oneShots_.push_back(std::move(voice));
  if (oneShots_.size() > kMostOneShots) {
    oneShots_.front()->Stop();
    oneShots_.erase(oneShots_.begin());
  }
}

bool AudioSource::IsPlaying() const {
  return isPlaying_ && clip_ && (loops || Position() < clip_.Length());
}

double AudioSource::Position() const {
  return PositionAt(Audio::FrameHeard());
}

double AudioSource::PositionAt(double outputFrame) const {
  return voice_ ? voice_->PositionAt(outputFrame) : restingSeconds_;
}

void AudioSource::OnLateFrame() {
  SteerClip();
  SteerOneShots();
}

// The stream changes the tempo by the inverse of the correction, in the same key. Reading it at
// pitch * correction then gives the speed of `pitch`, and the key of their product.
void AudioSource::SteerClip() {
  const float correction = std::clamp(pitchCorrection, kLowestCorrection, kHighestCorrection);
  const StreamPlan plan{.loops = loops, .tempo = 1.0 / correction};
  const VoiceControls controls = Controls(isPlaying_ ? pitch * correction : 0);

  if (voice_ && IsOver(voice_)) Seek(Position());
  if (!voice_) {
    if (IsPlaying()) voice_ = StartVoice(clip_, restingSeconds_, plan, controls);
  } else if (voice_->GetStream()->Plan() == plan) {
    voice_->Steer(controls);
  } else {
    // The next voice begins where this one is last heard.
    voice_->Stop();
  }
}

void AudioSource::SteerOneShots() {
  std::erase_if(oneShots_, IsOver);
  for (const auto& oneShot : oneShots_) oneShot->Steer(Controls(1));
}

VoiceControls AudioSource::Controls(float speed) const {
  return {.volume = volume, .speed = speed, .lowPassHz = lowPassHz, .highPassHz = highPassHz};
}

}  // namespace purrlo::engine
