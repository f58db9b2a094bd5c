/*
 * Runs a simulated game that takes its commands from standard input and answers on standard
 * output. The options are bound to fields of two set-ups, the shared command line's and the
 * simulation's. The function handed to Run joins the two, builds the simulation and serves it.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "app/game.h"
#include "driver/commands.h"
#include "driver/withheld_videos.h"
#include "engine/base/log.h"
#include "engine/desktop/quit_signals.h"

int main(int argc, char** argv) {
  using namespace purrlo;

  app::CommandLine commandLine("purrlo-drive",
                               "The game with no window. It reads one command a line, and answers "
                               "each with a line of JSON: see docs/driver.md.");
  driver::SimulationSetup setup{.launch = [] {
    app::LaunchGame();
    driver::WithheldVideos::Use();
  }};
  CLI::App& parser = commandLine.Parser();
  parser.get_option("--data")->required();
  parser.add_option("--fps", setup.framesPerSecond, "Frames a second (60)")
      ->check(CLI::Range(1, 1000));
  parser.add_option("--seed", commandLine.setup.seed, "Of the random numbers (1)");
  parser
      .add_option("--audio-drift", commandLine.setup.audio.driftPercent,
                  "Per cent that the audio device plays too fast (0)")
      ->check(CLI::Range(-5.0, 5.0));
  parser
      .add_option("--notch", commandLine.setup.device.unsafeEdges.top,
                  "Pixels that a notch takes from the top of the screen")
      ->check(CLI::NonNegativeNumber);
  parser.add_option("link", commandLine.setup.startLink, "A link to start with");

  // Lives until main returns, so the echo tied to it spans the whole run.
  const Scope program;
  Log::EchoToTerminal(program);
  QuitSignals::Catch();
  return commandLine.Run(argc, argv, [&] {
    // The options are parsed inside Run, so a copy taken any earlier would hold only the defaults.
    setup.engine = commandLine.setup;
    // A size of zero leaves the screen as the set-up has it.
    if (commandLine.size != Vec2(0)) setup.engine.device.SetScreen(commandLine.size);
    driver::Simulation game(setup);
    driver::Serve(game, std::cin, std::cout);
  });
}
