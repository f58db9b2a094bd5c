/*
 * Holds one mixer and one output per run and ties the mixer's clock to the game's frames. Start
 * has to come before BeginFrame and Simulated, since both dereference the output. BeginFrame
 * stores the heard frame once, so all who ask during a game frame get the same answer.
 */
#include "engine/audio/audio.h"

#include <memory>

#include "engine/audio/mixer.h"
#include "engine/audio/real_output.h"
#include "engine/audio/simulated_output.h"
#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

struct State {
  Mixer mixer;
  // After the mixer, so that its threads have stopped before that goes.
  std::unique_ptr<AudioOutput> output;
  double frameHeard = 0;
};
PerRun<State> state;

}  // namespace

double Audio::FrameHeard() {
  return state->frameHeard;
}

void Audio::Start(const AudioSetup& setup) {
  if (setup.output == AudioSetup::Output::Real) {
    state->output = std::make_unique<RealOutput>(state->mixer);
  } else {
    state->output = std::make_unique<SimulatedOutput>(state->mixer, setup.driftPercent);
  }
}

void Audio::BeginFrame() {
  state->frameHeard = state->mixer.GetClock().FrameHeardAt(state->output->Now());
  state->mixer.ReleaseFinishedVoices();
  // Raised last, so listeners already see this frame's FrameHeard.
  if (state->output->FollowDeviceChange()) OnDeviceChanged.Raise();
}

Mixer& Audio::GetMixer() {
  return state->mixer;
}

SimulatedOutput& Audio::Simulated() {
  return dynamic_cast<SimulatedOutput&>(*state->output);
}

}  // namespace purrlo::engine
