/*
 * Reads the options into one RunSetup, then plays each seed with each chosen kind of player, one
 * run after another, and prints a line for each. A run that reports a failure is counted and the
 * next one still goes ahead; a crash ends the whole program, with the note from CrashNote as its
 * last word. The exit code is 0 only when no run failed.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <map>

#include <fmt/core.h>

#include "monkey/crash_note.h"
#include "monkey/monkey_run.h"

// Plays the real game, with no window and a simulated clock, as a careless player would, and
// stops at the first thing that breaks it or loses the player's progress.
int main(int argc, char** argv) {
  using namespace purrlo::monkey;

  CLI::App parser(
      "Plays the game carelessly, seed after seed, and checks that nothing breaks it: "
      "see docs/driver.md.");
  const std::map<std::string, PlayerKind> kinds = {
      {"new", PlayerKind::New}, {"mid", PlayerKind::MidGame}, {"admin", PlayerKind::Admin}};
  std::vector<PlayerKind> players = {PlayerKind::New, PlayerKind::MidGame, PlayerKind::Admin};
  std::uint64_t firstSeed = 1;
  int seeds = 1;
  RunSetup setup;
  setup.folder = std::filesystem::temp_directory_path() / "purrlo-monkey";
  // The transformer turns the three names into kinds and refuses any other text. What is given
  // replaces the default list.
  parser.add_option("--kind", players, "new, mid or admin; all three unless given")
      ->transform(CLI::CheckedTransformer(kinds));
  parser.add_option("--seed", firstSeed, "The first seed (1)");
  parser.add_option("--seeds", seeds, "Seeds after it, each run for every kind (1)")
      ->check(CLI::PositiveNumber);
  parser.add_option("--seconds", setup.seconds, "Simulated seconds of each run (600)")
      ->check(CLI::PositiveNumber);
  parser.add_option("--folder", setup.folder,
                    "Where each run keeps its data folder, emptied first, and its settings");
  parser
      .add_option_function<std::string>(
          "--size",
          [&setup](const std::string& text) {
            float width = 0;
            float height = 0;
            // Both numbers have to be read: "540x960" gives 2, while "540" gives 1 and is refused.
            // The error is caught by CLI11_PARSE, which prints it.
            if (std::sscanf(text.c_str(), "%fx%f", &width, &height) != 2 || width < 1 ||
                height < 1) {
              throw CLI::ValidationError("--size", "give it like 540x960");
            }
            setup.screen = purrlo::Vec2(width, height);
          },
          "The screen in pixels; by default the seed chooses 540x960, 540x1200 or 768x1024")
      ->type_name("WxH");
  parser.add_flag("--trace", setup.isTraced,
                  "Each step on standard error, with the state after it");
  // Returns from main on a bad option or a call for help, so no run starts then.
  CLI11_PARSE(parser, argc, argv);

  CrashNote::Catch();
  int passed = 0;
  int failed = 0;
  double seconds = 0;
  const auto start = std::chrono::steady_clock::now();
  // With --seed 7 and --seeds 3, the seeds are 7, 8 and 9; with all three kinds that makes nine
  // runs.
  for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    for (const PlayerKind kind : players) {
      setup.kind = kind;
      setup.seed = seed;
      const RunReport report = RunMonkey(setup);
      seconds += report.seconds;
      if (report.failure.empty()) {
        ++passed;
        fmt::print("ok: {} player, seed {}: {:.0f} s in {} steps, {} restarts\n", NameOf(kind),
                   seed, report.seconds, report.steps, report.restarts);
      } else {
        ++failed;
        fmt::print("FAILED: {}\n", report.failure);
      }
      // Sent out at once, because a later run may kill the process, and the lines still in the
      // buffer would be lost with it.
      std::fflush(stdout);
    }
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  // Simulated time against real time: nine full runs of 600 s count as 1.50 hours, however quickly
  // they went by.
  fmt::print("{:.2f} hours played in {:.0f} s\n", seconds / 3600, wall.count());
  fmt::print("{} passed, {} failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
