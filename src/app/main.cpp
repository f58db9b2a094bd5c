/*
 * Declares the command-line options, arranges for problems to be heard, then opens the window and
 * leaves the rest to the game's launch function. Parsing writes into commandLine.setup and
 * frameLog, and the callback handed to Run reads them from there.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/base/log.h"
#include "engine/desktop/quit_signals.h"
#include "engine/platform/window_loop.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "screens/kit/look.h"

// One name serves the parser, the prefix of the error line and the data folder, so changing it
// also changes the folder that is asked for.
constexpr const char* kProgram = "purrlo-cats";

int main(int argc, char** argv) {
  using namespace purrlo;

  app::CommandLine commandLine(kProgram, "Purrlo Cats: two hungry cats and a song.");
  // The log echo and the save-failure listener are both tied to this scope, so it must exist
  // before them and last until main returns.
  const Scope program;
  commandLine.Parser().add_flag_callback(
      "--verbose", [&] { Log::EchoToTerminal(program); }, "Show the log on the terminal");
  commandLine.Parser().add_option("link", commandLine.setup.startLink, "A link to start with");
  std::string frameLog;
  commandLine.Parser()
      .add_option("--frame-log", frameLog, "Write when each frame begins to this file, to measure")
      ->type_name("FILE");
  // The terminal is otherwise quiet, but progress that may be lost is worth a line.
  Preferences::OnSaveFailed.Listen(
      program, [](std::string_view line) { std::cerr << kProgram << ": " << line << '\n'; });

  QuitSignals::Catch();
  return commandLine.Run(argc, argv, [&] {
    EngineSetup& setup = commandLine.setup;
    // A data folder that is already set is kept; only an empty one takes the usual place.
    if (setup.dataFolder.empty()) setup.dataFolder = DataFolder::Usual(kProgram);
    RunInWindow({"Purrlo Cats", commandLine.size, screens::kit::kCream, frameLog}, setup,
                app::LaunchGame);
  });
}
