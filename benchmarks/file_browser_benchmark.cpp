#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/game_system.h"
#include "core/popups/back_press_handler.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "screens/songs/file_browser.h"
#include "screens/songs/file_browser_layout.h"
#include "screens/songs/item_file_view.h"

// Listing a folder of song charts in the import's browser, where few charts have their sound
// beside them: a collection of thousands of charts lists at once.
namespace purrlo {
namespace {

namespace fs = std::filesystem;

constexpr int kChartsPerSound = 100;
constexpr double kFrameSeconds = 1.0 / 60;

// A player's data folder and a folder of that many charts, which are gone with it.
class ChartFolder {
 public:
  explicit ChartFolder(int charts) {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
    fs::create_directories(data);
    fs::create_directories(path);
    for (int i = 0; i < charts; ++i) {
      const std::string name = "chart" + std::to_string(i);
      const std::ofstream chart(path / (name + ".mid"));
      if (i % kChartsPerSound == 0) {
        const std::ofstream sound(path / (name + ".mp3"));
      }
    }
  }
  ~ChartFolder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

 private:
  const fs::path root_ = fs::temp_directory_path() / "purrlo-browser-benchmark";

 public:
  const fs::path data = root_ / "data";
  const fs::path path = root_ / "charts";
};

void BuildManagers(Node& scene) {
  Node& managers = scene.AddChild("Managers");
  managers.Add<core::GameSystem>();
  managers.AddChild("BackPressHandler").Add<core::BackPressHandler>();
}

void FileBrowserListing(benchmark::State& state) {
  const ChartFolder folder(static_cast<int>(state.range(0)));
  Engine engine({.dataFolder = folder.data});
  Spawn(BuildManagers, Scenes::Current());
  screens::FileBrowser& browser = Spawn(screens::BuildFileBrowser, Scenes::Current());
  browser.Show();
  engine.Step(kFrameSeconds);

  // The player opens the folder, as from its row.
  const screens::ItemFileData row(folder.path.string(), screens::ItemFileType::Directory);
  for ([[maybe_unused]] auto listing : state) browser.OnItemSelected(row);
  state.counters["rows"] = browser.GetNumberOfCells();
}

BENCHMARK(FileBrowserListing)
    ->ArgName("charts")
    ->Arg(100)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace purrlo
