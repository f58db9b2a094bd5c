#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "app/game.h"
#include "data_folder.h"
#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/scroll_view.h"
#include "frame_times.h"
#include "screens/shop/character_item_view.h"
#include "services/analytics/track_counter.h"

// Whole frames of the real game with the shop's cat page open and every cat on it alive, while the
// page scrolls down and back. The targets are a 99th percentile under 2 ms a frame, and no frame of
// the shop's opening over 16 ms.
namespace purrlo {
namespace {

// The opening: the tap, the interstitial's turn, the first page and its cells being made.
constexpr double kOpeningSeconds = 1.5;
constexpr int kScrollFrames = 60 * 20;
// Design pixels a frame.
constexpr float kScrollPerFrame = 12;

struct Measured {
  double openingMostMs = 0;
  double meanMs = 0;
  double p99Ms = 0;
  int mostDrawCalls = 0;
  int animatedCats = 0;
};

int AnimatedCats() {
  int animated = 0;
  for (const auto* cell : Scenes::Current().GetAllActiveBelow<screens::CharacterItemView>()) {
    if (cell->ShowsAnimationPreview()) ++animated;
  }
  return animated;
}

Measured OpenTheCatPage() {
  const bench::Folder data;
  driver::Simulation game({.engine = {.dataFolder = data.path}, .launch = app::LaunchGame});
  driver::PassTheIntroductions();
  services::TrackCounter::SetCounter(services::SongEvent::song_result, 2);
  // Every cat is had, so every cell shows its cat moving.
  Preferences::SetInt("UnlockAllItems", 1);
  Preferences::Save();
  game.Launch();
  driver::WaitForState(game, core::GameState::ActionPhase, 60);
  game.Wait(1);

  (void)game.TakeStats();
  game.Tap("SelectSkins");
  game.Wait(kOpeningSeconds);
  const driver::FrameStats opening = game.TakeStats();

  ScrollView& list = *Scenes::Current().Find("Page:Cats")->Find("List")->Get<ScrollView>();
  float scrolled = 0;
  float direction = 1;
  game.SetBeforeFrame([&](double) {
    scrolled += direction * kScrollPerFrame;
    if (scrolled >= list.Range() || scrolled <= 0) direction = -direction;
    list.SetScrolled(std::clamp(scrolled, 0.f, list.Range()));
  });
  game.Wait(kScrollFrames / 60.0);
  game.SetBeforeFrame({});
  driver::FrameStats page = game.TakeStats();

  const bench::FrameTimes times = bench::Summarize(page.frameMs);
  return {.openingMostMs = bench::Summarize(opening.frameMs).mostMs,
          .meanMs = times.meanMs,
          .p99Ms = times.p99Ms,
          .mostDrawCalls = page.mostDrawCalls,
          .animatedCats = AnimatedCats()};
}

void ShopCatPage(benchmark::State& state) {
  Measured measured;
  for ([[maybe_unused]] auto run : state) measured = OpenTheCatPage();
  state.counters["openingMostMs"] = measured.openingMostMs;
  state.counters["meanMs"] = measured.meanMs;
  state.counters["p99Ms"] = measured.p99Ms;
  state.counters["drawCalls"] = measured.mostDrawCalls;
  state.counters["animatedCats"] = measured.animatedCats;
}
BENCHMARK(ShopCatPage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace purrlo
