#pragma once

namespace purrlo::engine {

// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit after the next frame, so that all is saved.
class QuitSignals {
 public:
  // For `main`. A signal also ends standard input, to wake a program that waits there.
  static void Catch();
  static bool HasArrived();
};

}  // namespace purrlo::engine
