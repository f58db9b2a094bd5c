/*
 * Measures what it takes to commit two changed numbers to preferences that already hold a thousand
 * flags.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace purrlo {
namespace {

// More than a player who has seen everything.
constexpr int kKeys = 1000;

void SavingAPurchase(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("purrlo-{}", getpid());
  {
    // The inner block ends the engine's life before its data folder is removed.
    const Engine engine({.dataFolder = folder});
    for (int i = 0; i < kKeys; ++i) Preferences::SetFlag(fmt::format("songUnlocked.{}", i));
    Preferences::Commit();

    int purchases = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop is the measure
      // The count goes up in every round, so each commit has values that differ from the last
      // one's.
      Preferences::SetInt("currency.Coin", ++purchases);
      Preferences::SetInt("total_star", purchases);
      Preferences::Commit();
    }
  }
  Files::Remove(folder);
}
BENCHMARK(SavingAPurchase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace purrlo
