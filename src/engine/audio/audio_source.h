#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"

namespace purrlo::engine {

class Voice;
struct VoiceControls;

// Plays one clip that can be paused and sought in, and any number of one-shots over it. It stops
// when it becomes inactive.
//
// What it is told about its clip reaches the mixer together, late in the frame: Play and then Pause
// makes no sound and leaves it at 0.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClip clip) : clip_(std::move(clip)) {}

  float volume = 1;
  // How fast the clip plays, and so how high. At 0 it stands still.
  float pitch = 1;
  // Moves the key by this factor and leaves the speed alone: 1 / pitch keeps the clip in its key.
  float pitchCorrection = 1;
  // Changing this or the correction in mid-play stops the sound and its position for a few
  // hundredths of a second, so the correction is not a thing to tween.
  bool loops = false;
  // Cutoff frequencies; 0 is no filter.
  float lowPassHz = 0;
  float highPassHz = 0;

  const AudioClip& GetClip() const { return clip_; }
  // Leaves it paused at 0.
  void SetClip(AudioClip clip);

  // From the beginning.
  void Play();
  void Play(AudioClip clip);
  void Pause() { isPlaying_ = false; }
  // From where it stands.
  void Resume() { isPlaying_ = true; }
  // Goes back to 0, and silences the one-shots too.
  void Stop();
  // Playing or paused, it stays so.
  void Seek(double seconds);

  // With the source's volume and filters, at its own pitch.
  void PlayOneShot(const AudioClip& clip);

  // False once the end of the clip has been heard.
  bool IsPlaying() const;
  // The second of the clip that was being heard when this frame began. What the device has already
  // been given is still heard after a Pause, so it runs on for about 40 ms of real time;
  // Seek(Position()) holds it where it is. It goes back only by a seek or a loop, and stays at the
  // clip's length at the end.
  double Position() const;
  // The same for any frame of the mixer's output that is about that recent.
  double PositionAt(double outputFrame) const;

 private:
  void OnLateFrame() override;
  void OnDeactivate() override { Stop(); }

  void SteerClip();
  void SteerOneShots();
  VoiceControls Controls(float speed) const;

  AudioClip clip_;
  bool isPlaying_ = false;
  // While there is no voice, the position is this.
  double restingSeconds_ = 0;
  std::shared_ptr<Voice> voice_;
  std::vector<std::shared_ptr<Voice>> oneShots_;
};

}  // namespace purrlo::engine
