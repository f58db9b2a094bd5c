#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "driver/wav_writer.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/offscreen.h"

namespace purrlo::driver {

// What was asked for cannot be done. The game itself is unharmed.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SimulationSetup {
  EngineSetup engine;
  int framesPerSecond = 60;
  // Puts the game, or whatever else is to run, into the engine.
  std::function<void()> launch;
};

struct FrameStats {
  // Processor time of each frame with its draw list, before rasterising.
  std::vector<double> frameMs;
  int mostDrawCalls = 0;
};

// An engine with no window and a simulated clock, and a hand to touch it with. The engine is there
// from the beginning; the game is launched by the first call that needs it. Time moves only inside
// these calls. Positions are pixels from the top left, as in a picture.
class Simulation {
 public:
  explicit Simulation(SimulationSetup setup);

  // Quits as a player would, and starts afresh with the same data folder.
  void Restart();
  // Ends the game as a crash or a kill would, without the final save, and starts afresh.
  void RestartAfterCrash();
  // No frame runs after the game has quit.
  bool HasQuit() const;

  // Runs the first frame, unless that has been done.
  void Launch();
  void Step();
  void Wait(double seconds);
  // False when the time has run out first.
  bool WaitUntil(const std::function<bool()>& isReached, double seconds);
  // One frame that takes that long.
  void Stall(double seconds);

  // Each of these takes effect in the next frame.
  void Down(int finger, Vec2 position);
  void Move(int finger, Vec2 position);
  void Up(int finger);
  void Wheel(Vec2 position, float notches);
  void SetKey(Key key, bool isDown);

  // Each of these runs the frames that it takes.
  void Tap(Vec2 position);
  // The top-most tappable node of that name. Throws Refusal when there is none.
  void Tap(std::string_view name);
  void Drag(Vec2 from, Vec2 to, double seconds);
  void Press(Key key);
  void Type(std::string text);
  void SetFocus(bool hasFocus);
  void ChangeAudioDevice();

  const DrawList& LastFrame() const { return engine_->LastFrame(); }
  Pixels Shoot();
  // Writes what is heard from now on into a WAV file, in place of any earlier one.
  void Record(const std::filesystem::path& file);
  // Since the last call.
  FrameStats TakeStats();
  // Called before each frame with its length, to touch the game as a player would; empty for none.
  void SetBeforeFrame(std::function<void(double)> beforeFrame) {
    beforeFrame_ = std::move(beforeFrame);
  }
  // Called after each frame, to measure it.
  void SetAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }

 private:
  void RunFrame(double seconds);
  void Post(PointerEvent::Phase phase, int finger, Vec2 position);

  SimulationSetup setup_;
  std::optional<Offscreen> offscreen_;
  std::optional<WavWriter> recording_;
  std::optional<Engine> engine_;
  bool isLaunched_ = false;
  double framesOwed_ = 0;
  std::map<int, Vec2> fingers_;
  FrameStats stats_;
  std::function<void(double)> beforeFrame_;
  std::function<void()> afterFrame_;
};

// Between the engine's screen positions and those of a picture, either way.
Vec2 FlipVertically(Vec2 position);

}  // namespace purrlo::driver
