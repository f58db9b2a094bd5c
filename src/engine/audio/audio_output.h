#pragma once

namespace purrlo::engine {

// Where the mixer's blocks go. It asks for them at its own pace, and has the streams refilled.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // In seconds, by the clock that it times its requests with.
  virtual double Now() const = 0;
  // Called every frame. Returns whether the device has changed since the last.
  virtual bool FollowDeviceChange() = 0;
};

}  // namespace purrlo::engine
