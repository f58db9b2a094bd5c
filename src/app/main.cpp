#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/base/log.h"
#include "engine/platform/window_loop.h"

int main(int argc, char** argv) {
  using namespace purrlo;

  app::CommandLine commandLine("purrlo-cats", "Purrlo Cats: two hungry cats and a song.");
  const Scope program;
  commandLine.Parser().add_flag_callback(
      "--verbose", [&] { Log::EchoToTerminal(program); }, "Show the log on the terminal");

  return commandLine.Run(argc, argv, [&] {
    RunInWindow({"Purrlo Cats", commandLine.size}, commandLine.setup, app::LaunchGame);
  });
}
