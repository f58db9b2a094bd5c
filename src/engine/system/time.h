#pragma once

#include <cstdint>

namespace purrlo::engine {

// Game time follows the time scale and stands still in a pause. Real time always runs.
enum class Clock { Game, Real };

// The clocks, in seconds. They step once a frame, by what the engine is handed.
class Time {
 public:
  // Thirty frames of a sixtieth must reach half a second, whichever way they were rounded.
  static constexpr double kTolerance = 1e-6;

  // Since launch.
  static double Now(Clock clock = Clock::Game);
  // The length of this frame.
  static float Delta(Clock clock = Clock::Game);
  // The frame's game time without the jitter. What it leaves out it pays back, so motion by it
  // never drifts.
  static float SmoothDelta();
  static std::int64_t Frame();

  static float Scale();
  static void SetScale(float scale);

  static void BeginFrame(double realSeconds);
};

}  // namespace purrlo::engine
