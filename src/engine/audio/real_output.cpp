#include "engine/audio/real_output.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

#include "engine/base/log.h"

namespace purrlo::engine {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kRefillPeriod{0.01};
// Later than this, the program was suspended, and the song should go on where it was.
constexpr double kLongestCatchUpSeconds = 0.25;

// Empty where the system does not say.
std::string DefaultDeviceName() {
  char* name = nullptr;
  SDL_AudioSpec format;
  if (SDL_GetDefaultAudioInfo(&name, &format, SDL_FALSE) != 0 || name == nullptr) return {};
  return std::unique_ptr<char, decltype(&SDL_free)>(name, SDL_free).get();
}

}  // namespace

RealOutput::RealOutput(Mixer& mixer)
    : mixer_(mixer), hasAudioSystem_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
  Open();
  // Only now, because the devices that were there all along are announced as new at the start.
  if (hasAudioSystem_) SDL_AddEventWatch(WatchDevices, this);
  streaming_ = std::jthread([this](const std::stop_token& stop) { KeepStreamsFull(stop); });
}

RealOutput::~RealOutput() {
  Close();
  if (!hasAudioSystem_) return;
  SDL_DelEventWatch(WatchDevices, this);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double RealOutput::Now() const {
  return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A monitor that wakes up brings a device too, which is no reason to interrupt the song.
bool RealOutput::FollowDeviceChange() {
  if (!hasChanged_.exchange(false)) return false;
  const bool hadDevice = device_ != 0;
  const bool isPlaying = hadDevice && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING;
  if (isPlaying && DefaultDeviceName() == deviceName_) return false;

  Close();
  mixer_.GetClock().ForgetRequests();
  Open();
  return hadDevice || device_ != 0;
}

void RealOutput::Open() {
  if (hasAudioSystem_ && OpenDevice()) return;
  if (!std::exchange(hasToldOfSilence_, true)) {
    Log::Warning("There is no audio device, so the game plays in silence ({})", SDL_GetError());
  }
  silentPlayer_ = std::jthread([this](const std::stop_token& stop) { PlaySilently(stop); });
}

bool RealOutput::OpenDevice() {
  // SDL converts from this to whatever the device wants, so every request is for one block.
  const SDL_AudioSpec format{.freq = kOutputRate,
                             .format = AUDIO_F32SYS,
                             .channels = Stereo::length(),
                             .samples = kBlockFrames,
                             .callback = FeedDevice,
                             .userdata = this};
  device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  if (device_ == 0) return false;
  deviceName_ = DefaultDeviceName();
  SDL_PauseAudioDevice(device_, SDL_FALSE);
  return true;
}

void RealOutput::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(std::exchange(device_, 0));
  silentPlayer_ = {};
}

void RealOutput::FeedDevice(void* self, std::uint8_t* bytes, int count) {
  const RealOutput& output = *static_cast<RealOutput*>(self);
  AudioBlock block;
  output.mixer_.Mix(block, output.Now());
  std::memcpy(bytes, block.data(), std::min<std::size_t>(count, sizeof(block)));
}

int RealOutput::WatchDevices(void* self, SDL_Event* event) {
  const bool isOfDevice =
      event->type == SDL_AUDIODEVICEADDED || event->type == SDL_AUDIODEVICEREMOVED;
  if (isOfDevice && !event->adevice.iscapture) static_cast<RealOutput*>(self)->hasChanged_ = true;
  return 0;
}

void RealOutput::PlaySilently(const std::stop_token& stop) {
  AudioBlock block;
  for (double due = Now(); !stop.stop_requested(); due += kBlockSeconds) {
    std::this_thread::sleep_for(Seconds(due - Now()));
    if (Now() - due > kLongestCatchUpSeconds) due = Now();
    mixer_.Mix(block, due);
  }
}

void RealOutput::KeepStreamsFull(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    mixer_.Refill();
    std::this_thread::sleep_for(kRefillPeriod);
  }
}

}  // namespace purrlo::engine
