#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace CLI {
class App;
}

namespace purrlo::app {

// What the game and its tools have in common as programs: the options, and how they fail.
class CommandLine {
 public:
  CommandLine(const std::string& name, const std::string& description);
  ~CommandLine();

  // For a program's own options.
  CLI::App& Parser() { return *parser_; }

  // Reads the arguments and calls `run`. Returns the exit code; whatever is thrown becomes one
  // line on the terminal and a code other than 0.
  int Run(int argc, char** argv, const std::function<void()>& run);

  EngineSetup setup;
  // Zero when none was asked for.
  Vec2 size{0};

 private:
  std::unique_ptr<CLI::App> parser_;
};

}  // namespace purrlo::app
