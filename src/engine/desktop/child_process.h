#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/descriptor.h"

namespace purrlo::engine {

// Another program, found on the PATH and started without a shell. It gets none of our files and
// none of our terminal, and nothing here waits for it to finish its work.
class ChildProcess {
 public:
  // As shells report them.
  static constexpr int kNotStarted = 127;
  static constexpr int kKilledBySignal = 128;

  enum class Role {
    // It is asked something: what it prints is kept, and it is ended when this object goes.
    Asked,
    // It is the player's from now on, and may outlive the game.
    HandedOver,
  };

  ChildProcess(std::vector<std::string> command, Role role);
  ~ChildProcess();

  bool IsRunning();
  // Both for when it has stopped running.
  int ExitCode() const { return exitCode_.value(); }
  std::string Output() const;

 private:
  Role role_;
  // A file and not a pipe, which would fill up and have to be drained.
  Descriptor output_;
  pid_t id_ = 0;
  std::optional<int> exitCode_;
};

}  // namespace purrlo::engine
