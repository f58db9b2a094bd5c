#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "app/game.h"
#include "catalogue/song_manager.h"
#include "core/states/game_state.h"
#include "data_folder.h"
#include "driver/auto_player.h"
#include "driver/chart_writer.h"
#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "engine/storage/files.h"
#include "engine/system/resources.h"
#include "frame_times.h"
#include "notes/items/eatable_object.h"

// Whole frames of the game while the driver's player plays a song, with its draw list. The targets
// are a mean under 0.25 ms and a 99th percentile under 1 ms, with at most 40 draw calls.
namespace purrlo {
namespace {

namespace fs = std::filesystem;

constexpr double kSettleSeconds = 4;

using bench::Folder;

struct Measured {
  double meanMs = 0;
  double p99Ms = 0;
  int mostDrawCalls = 0;
  // Bites while the frames were timed, to show that the song was played.
  int bites = 0;
};

// Times `frames` frames of play once the song has begun: the song of that id, or the one that
// `song` makes once the game is ready.
// when the game is ready.
Measured Play(const std::string& songId, int frames,
              const std::function<catalogue::SongRef()>& song = {}) {
  const Folder data;
  driver::Simulation game({.engine = {.dataFolder = data.path}, .launch = app::LaunchGame});
  driver::PassTheIntroductions();
  game.Launch();
  driver::WaitForState(game, core::GameState::ActionPhase, 60);
  driver::LoadForPlay(game, song ? song() : driver::FindSong(songId));
  driver::AutoPlayer player(game);
  game.SetBeforeFrame([&player](double seconds) { player.BeforeFrame(seconds); });
  game.Wait(kSettleSeconds);
  (void)game.TakeStats();
  int bites = 0;
  Scope counting;
  notes::EatableObject::OnSyncTested.Listen(counting, [&bites](double) { ++bites; });
  game.Wait(frames / 60.0);
  driver::FrameStats stats = game.TakeStats();
  game.SetBeforeFrame({});
  const bench::FrameTimes times = bench::Summarize(stats.frameMs);
  return {.meanMs = times.meanMs,
          .p99Ms = times.p99Ms,
          .mostDrawCalls = stats.mostDrawCalls,
          .bites = bites};
}

void HardestSong(benchmark::State& state) {
  Measured measured;
  for ([[maybe_unused]] auto run : state) measured = Play("zoomies", 60 * 40);
  state.counters["meanMs"] = measured.meanMs;
  state.counters["p99Ms"] = measured.p99Ms;
  state.counters["drawCalls"] = measured.mostDrawCalls;
  state.counters["bites"] = measured.bites;
}
BENCHMARK(HardestSong)->Iterations(1)->Unit(benchmark::kMillisecond);

// Eight notes a second, four for each cat, going back and forth between two lanes.
std::string DenseChart(int notes) {
  constexpr int kTicksPerNote = 25;  // an eighth of a second at 100 ticks to a half second
  constexpr int kLeftLanes[] = {101, 99};
  constexpr int kRightLanes[] = {98, 96};
  driver::ChartWriter chart;
  for (int i = 0; i < notes; ++i) {
    const int pair = i / 2 % 2;
    const int key = i % 2 == 0 ? kLeftLanes[pair] : kRightLanes[pair];
    chart.Note(key, 400 + i * kTicksPerNote, 10);
  }
  return chart.Bytes();
}

// An imported song of that many notes over the hardest song's sound.
std::function<catalogue::SongRef()> ImportedDenseSong(const fs::path& folder, int notes) {
  return [folder, notes] {
    const fs::path chart = folder / ("dense" + std::to_string(notes) + ".mid");
    (void)Files::Write(chart, DenseChart(notes));
    fs::copy_file(Resources::Path("audio/songs/zoomies.mp3"),
                  fs::path(chart).replace_extension(".mp3"), fs::copy_options::overwrite_existing);
    return catalogue::SongManager::AddLocalSong(chart.string());
  };
}

// A long chart costs a frame no more than a short one as dense: the target is at most 1.2 times.
void LongChart(benchmark::State& state) {
  const Folder charts;
  Measured shortChart;
  Measured longChart;
  for ([[maybe_unused]] auto run : state) {
    shortChart = Play("zoomies", 60 * 20, ImportedDenseSong(charts.path, 200));
    longChart = Play("zoomies", 60 * 20, ImportedDenseSong(charts.path, 20000));
  }
  state.counters["shortMeanMs"] = shortChart.meanMs;
  state.counters["longMeanMs"] = longChart.meanMs;
  state.counters["longOverShort"] = longChart.meanMs / shortChart.meanMs;
  state.counters["shortBites"] = shortChart.bites;
  state.counters["longBites"] = longChart.bites;
}
BENCHMARK(LongChart)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace purrlo
