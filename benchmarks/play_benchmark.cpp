#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/states/states_manager.h"
#include "driver/auto_player.h"
#include "driver/simulation.h"
#include "engine/storage/preferences.h"

// Whole frames of the game while the driver's player plays a song, with its draw list. The targets
// are a mean under 0.25 ms and a 99th percentile under 1 ms, with at most 40 draw calls.
namespace purrlo {
namespace {

namespace fs = std::filesystem;

constexpr double kSettleSeconds = 4;

// A data folder of its own, gone afterwards.
struct Folder {
  Folder() : path(fs::temp_directory_path() / ("purrlo-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

struct Measured {
  double meanMs = 0;
  double p99Ms = 0;
  int mostDrawCalls = 0;
};

// Plays the song for `frames` frames once it has begun, and times each.
Measured Play(const std::string& songId, int frames) {
  const Folder data;
  driver::Simulation game({.engine = {.dataFolder = data.path}, .launch = app::LaunchGame});
  Preferences::SetInt("TutorialPassed", 1);
  Preferences::SetInt("Tutorial_Skins", 1);
  Preferences::SetString("current_song", songId);
  Preferences::Save();
  game.Launch();
  game.WaitUntil(
      [] {
        const auto* states = core::StatesManager::Instance();
        return states != nullptr && states->GAMESTATE() == core::GameState::ActionPhase;
      },
      60);
  driver::AutoPlayer player(game);
  game.SetBeforeFrame([&player](double seconds) { player.BeforeFrame(seconds); });
  game.Wait(kSettleSeconds);
  (void)game.TakeStats();
  game.Wait(frames / 60.0);
  driver::FrameStats stats = game.TakeStats();
  game.SetBeforeFrame({});
  std::vector<double>& ms = stats.frameMs;
  std::ranges::sort(ms);
  return {.meanMs = std::reduce(ms.begin(), ms.end()) / static_cast<double>(ms.size()),
          .p99Ms = ms[ms.size() * 99 / 100],
          .mostDrawCalls = stats.mostDrawCalls};
}

void HardestSong(benchmark::State& state) {
  Measured measured;
  for ([[maybe_unused]] auto run : state) measured = Play("zoomies", 60 * 40);
  state.counters["meanMs"] = measured.meanMs;
  state.counters["p99Ms"] = measured.p99Ms;
  state.counters["drawCalls"] = measured.mostDrawCalls;
}
BENCHMARK(HardestSong)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace purrlo
