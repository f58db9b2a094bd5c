#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"

union SDL_Event;

namespace purrlo::engine {

// The system's default audio device. Where there is none, the blocks are mixed by the steady clock
// and thrown away, so that the game plays on in silence.
class RealOutput final : public AudioOutput {
 public:
  explicit RealOutput(Mixer& mixer);
  ~RealOutput() override;

  double Now() const override;
  bool FollowDeviceChange() override;

 private:
  void Open();
  bool OpenDevice();
  void Close();

  // These run on other threads.
  static void FeedDevice(void* self, std::uint8_t* bytes, int count);
  static int WatchDevices(void* self, SDL_Event* event);
  void PlaySilently(const std::stop_token& stop);
  void KeepStreamsFull(const std::stop_token& stop);

  Mixer& mixer_;
  bool hasAudioSystem_;
  std::uint32_t device_ = 0;
  std::string deviceName_;
  bool hasToldOfSilence_ = false;
  std::atomic<bool> hasChanged_ = false;

  std::jthread silentPlayer_;
  std::jthread streaming_;
};

}  // namespace purrlo::engine
