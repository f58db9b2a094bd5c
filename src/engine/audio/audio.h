#pragma once

#include "engine/base/event.h"

namespace purrlo::engine {

class Mixer;
class SimulatedOutput;

struct AudioSetup {
  enum class Output { Simulated, Real };

  Output output = Output::Simulated;
  // How much too fast the simulated output plays.
  double driftPercent = 0;
};

// The run's mixer and its output. Sounds are played through an AudioSource.
class Audio {
 public:
  // The sound now goes to another device, or to none. Sources play on by themselves.
  static inline Event<> OnDeviceChanged;

  // The frame of the mixer's output that was being heard when this frame of the game began.
  static double FrameHeard();

  // For the engine and the driver.
  static void Start(const AudioSetup& setup);
  static void BeginFrame();
  static Mixer& GetMixer();
  // Throws when the output is the real one.
  static SimulatedOutput& Simulated();
};

}  // namespace purrlo::engine
