#include "driver/simulation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <thread>

#include "driver/visible_nodes.h"
#include "engine/audio/simulated_output.h"
#include "engine/base/per_run.h"
#include "engine/net/host_fence.h"
#include "engine/net/web.h"
#include "engine/system/application.h"

namespace purrlo::driver {
namespace {

using Phase = PointerEvent::Phase;

// Apart from those that a script numbers itself.
constexpr int kOwnFinger = 1'000'000;

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

}  // namespace

Vec2 FlipVertically(Vec2 position) {
  return {position.x, Device::Current().screenSize.y - position.y};
}

Simulation::Simulation(SimulationSetup setup) : setup_(std::move(setup)) {
  Restart();
}

void Simulation::Restart() {
  engine_.emplace(setup_.engine);
  HostFence::Current() = HostFence::AroundHostsIn(setup_.engine.configFile);
  Audio::Simulated().OnPlayed.Listen(ThisRun(), [this](std::span<const Stereo> frames) {
    if (recording_) recording_->Append(frames);
  });
  isLaunched_ = false;
  fingers_.clear();
}

void Simulation::RestartAfterCrash() {
  // The engine skips its final save while an exception is on its way, as it must after a crash
  // that cut a frame short.
  struct Crash {};
  struct EndsTheRun {
    std::optional<Engine>& engine;
    ~EndsTheRun() { engine.reset(); }
  };
  try {
    // Only its end matters, which comes as the exception leaves.
    const EndsTheRun ending{engine_};  // NOLINT(clang-analyzer-deadcode.DeadStores)
    throw Crash{};
  } catch (const Crash&) {
  }
  Restart();
}

bool Simulation::HasQuit() const {
  return Application::IsQuitting();
}

void Simulation::Launch() {
  if (!isLaunched_) Step();
}

void Simulation::Step() {
  RunFrame(1.0 / setup_.framesPerSecond);
}

void Simulation::Wait(double seconds) {
  // What rounding to whole frames leaves over is carried on, so that short waits add up.
  const double frames = std::max(std::round(seconds * setup_.framesPerSecond + framesOwed_), 0.0);
  framesOwed_ += seconds * setup_.framesPerSecond - frames;
  WaitUntil([] { return false; }, frames / setup_.framesPerSecond);
}

bool Simulation::WaitUntil(const std::function<bool()>& isReached, double seconds) {
  const auto frames = std::llround(seconds * setup_.framesPerSecond);
  for (long long frame = 0; frame < frames && !HasQuit(); ++frame) {
    if (isLaunched_ && isReached()) return true;
    Step();
  }
  Launch();
  return isReached();
}

void Simulation::Stall(double seconds) {
  Launch();
  RunFrame(seconds);
}

void Simulation::RunFrame(double seconds) {
  if (HasQuit()) return;
  if (!std::exchange(isLaunched_, true) && setup_.launch) setup_.launch();
  if (beforeFrame_) beforeFrame_(seconds);
  if (Web::IsAnyRequestOpen()) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));

  // Outside the frame's time, as a real device has threads of its own.
  Audio::Simulated().Advance(seconds);

  const double start = ThreadMilliseconds();
  engine_->Step(seconds);
  stats_.frameMs.push_back(ThreadMilliseconds() - start);
  const int drawCalls = static_cast<int>(LastFrame().Batches().size());
  stats_.mostDrawCalls = std::max(stats_.mostDrawCalls, drawCalls);
  if (afterFrame_) afterFrame_();
}

void Simulation::Down(int finger, Vec2 position) {
  if (fingers_.contains(finger)) throw Refusal(fmt::format("finger {} is down already", finger));
  fingers_[finger] = position;
  Post(Phase::Down, finger, position);
}

void Simulation::Move(int finger, Vec2 position) {
  if (!fingers_.contains(finger)) throw Refusal(fmt::format("finger {} is not down", finger));
  fingers_[finger] = position;
  Post(Phase::Move, finger, position);
}

void Simulation::Up(int finger) {
  const auto lifted = fingers_.extract(finger);
  if (!lifted) throw Refusal(fmt::format("finger {} is not down", finger));
  Post(Phase::Up, finger, lifted.mapped());
}

void Simulation::Post(Phase phase, int finger, Vec2 position) {
  Launch();
  Input::Post(PointerEvent{phase, finger, FlipVertically(position)});
}

void Simulation::Wheel(Vec2 position, float notches) {
  Launch();
  Input::Post(WheelEvent{FlipVertically(position), notches});
}

void Simulation::SetKey(Key key, bool isDown) {
  Launch();
  Input::Post(KeyEvent{key, isDown});
}

void Simulation::Tap(Vec2 position) {
  Down(kOwnFinger, position);
  Step();
  Up(kOwnFinger);
  Step();
}

void Simulation::Tap(std::string_view name) {
  Launch();
  const std::vector<VisibleNode> nodes = ListVisibleNodes();
  const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [name](const VisibleNode& node) {
    return node.isTappable && node.name == name;
  });
  if (found == nodes.rend()) throw Refusal(fmt::format("nothing tappable is named {}", name));
  Tap(found->rect.Center());
}

void Simulation::Drag(Vec2 from, Vec2 to, double seconds) {
  Down(kOwnFinger, from);
  Step();
  const int frames = std::max(static_cast<int>(std::lround(seconds * setup_.framesPerSecond)), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Move(kOwnFinger, glm::mix(from, to, static_cast<float>(frame) / frames));
    Step();
  }
  Up(kOwnFinger);
  Step();
}

void Simulation::Press(Key key) {
  SetKey(key, true);
  Step();
  SetKey(key, false);
  Step();
}

void Simulation::Type(std::string text) {
  Launch();
  Input::Post(TextEvent{std::move(text)});
  Step();
}

void Simulation::SetFocus(bool hasFocus) {
  Launch();
  Application::SetFocus(hasFocus);
  Step();
}

void Simulation::ChangeAudioDevice() {
  Launch();
  Audio::Simulated().ChangeDevice();
  Step();
}

Pixels Simulation::Shoot() {
  Launch();
  if (!offscreen_) offscreen_.emplace(setup_.engine.device.screenSize);
  return offscreen_->Draw(LastFrame());
}

void Simulation::Record(const std::filesystem::path& file) {
  recording_ = WavWriter(file);
}

FrameStats Simulation::TakeStats() {
  return std::exchange(stats_, {});
}

}  // namespace purrlo::driver
