/*
 * Measures the frames of the real game while a fully furnished tower scrolls. The player's
 * progress is written to the preferences before the launch; then the game is started, taken to the
 * tower by a tap and left to load. A hook that runs before each frame moves the view, and the
 * statistics of those frames are summed up into the counters. The number of cats found in the
 * tower is reported too, to show that the scene was as full as intended.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "app/game.h"
#include "catalogue/scores_manager.h"
#include "core/tutorial/tutorial_steps.h"
#include "data_folder.h"
#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/scroll_view.h"
#include "frame_times.h"
#include "meta/shop/shop_manager.h"
#include "meta/tower/building_manager.h"
#include "meta/tower/tower_data.h"
#include "screens/tower/building_screen.h"
#include "screens/tower/character_slot.h"
#include "services/analytics/track_counter.h"

// Whole frames of the real game in the tower, every floor open and furnished and a cat in every
// place, while the tower scrolls from the ground to the roof and back. The target is a 99th
// percentile under 2 ms a frame.
namespace purrlo {
namespace {

constexpr double kLoadSeconds = 8;
constexpr int kScrollFrames = 60 * 20;
// Design pixels a frame: the whole tower in about four seconds.
constexpr float kScrollPerFrame = 30;

struct Measured {
  double meanMs = 0;
  double p99Ms = 0;
  double mostMs = 0;
  int mostDrawCalls = 0;
  int cats = 0;
  // How far the view travels each way, in design pixels.
  float range = 0;
};

// Every slot holds its first choice, and every place one of the catalogue's cats.
void FurnishTheTower() {
  const std::vector<meta::CharacterData*> cats = meta::ShopManager::GetListCharacterData();
  std::size_t cat = 0;
  int stars = 0;
  for (const meta::FloorData& floor : meta::TowerData::Packaged().floors) {
    // Ends as the highest demand of any floor: with floors that ask for 0, 40 and 25 stars it is
    // 40.
    stars = std::max(stars, static_cast<int>(floor.requiredStar));
    meta::BuildingManager::OpenRoom(floor.id);
    for (const meta::DecorationSlotData& slot : floor.decorationSlots) {
      // Each slot needs at least one decoration, as front() of an empty list is undefined.
      meta::BuildingManager::SetDecoration(slot.id, slot.decorations.front().id);
    }
    for (const meta::CharacterSlotData& place : floor.characterSlots) {
      // The index runs on from floor to floor, so no entry of the list is used twice. With more
      // places than cats, at() throws and the benchmark stops.
      meta::BuildingManager::SetCharacter(place.id, cats.at(cat++)->id);
    }
  }
  Preferences::SetInt(catalogue::ScoresManager::TOTAL_STAR, stars);
  // The same number as the total, so that the two keys agree when the game starts.
  Preferences::SetInt(meta::BuildingManager::kLastStarKey, stars);
}

void PassTheTowerIntroduction() {
  core::TutorialSteps::SetPassTutorial(core::TutorialID::Building);
  for (const core::TutorialID step :
       {core::TutorialID::DecorationSlot, core::TutorialID::CharacterSlot,
        core::TutorialID::SelectDecoration, core::TutorialID::SelectCharacter}) {
    core::TutorialSteps::SetPassTutorial(step);
  }
}

Measured ScrollTheFurnishedTower() {
  const bench::Folder data;
  driver::Simulation game({.engine = {.dataFolder = data.path}, .launch = app::LaunchGame});
  driver::PassTheIntroductions();
  services::TrackCounter::SetCounter(services::SongEvent::song_result, 3);
  // Must come before the furnishing, which asks this manager for its cats.
  meta::ShopManager::Initialize();
  FurnishTheTower();
  PassTheTowerIntroduction();
  Preferences::Save();
  game.Launch();
  driver::WaitForState(game, core::GameState::ActionPhase, 60);
  game.Wait(1);
  game.Tap("Building");
  driver::WaitForState(game, core::GameState::Building, 10);
  // The statistics taken right after this wait are dropped, so the loading does not count as
  // scrolling.
  game.Wait(kLoadSeconds);
  (void)game.TakeStats();

  ScrollView& view = screens::BuildingScreen::Instance()->ScrollRect();
  float scrolled = view.Range();
  float direction = -1;
  game.SetBeforeFrame([&](double) {
    scrolled += direction * kScrollPerFrame;
    // The sum may pass an end by less than one step, and only the clamped value is shown. With a
    // range of 1000 it goes 40, 10, -20, is shown as 0 and turns, and the next frame is at 10.
    if (scrolled >= view.Range() || scrolled <= 0) direction = -direction;
    view.SetScrolled(std::clamp(scrolled, 0.f, view.Range()));
  });
  game.Wait(kScrollFrames / 60.0);
  // The hook refers to local variables that are gone before the game is, so it is taken off as
  // soon as the scrolling ends.
  game.SetBeforeFrame({});
  driver::FrameStats frames = game.TakeStats();

  int cats = 0;
  for (const auto& floor : screens::BuildingScreen::Instance()->Tower().GetFloors()) {
    for (const auto& place : floor->CharacterSlots()) {
      if (place->GetCharacterData() != nullptr) ++cats;
    }
  }
  const bench::FrameTimes times = bench::Summarize(frames.frameMs);
  return {.meanMs = times.meanMs,
          .p99Ms = times.p99Ms,
          .mostMs = times.mostMs,
          .mostDrawCalls = frames.mostDrawCalls,
          .cats = cats,
          .range = view.Range()};
}

void TowerScroll(benchmark::State& state) {
  Measured measured;
  for ([[maybe_unused]] auto run : state) measured = ScrollTheFurnishedTower();
  state.counters["meanMs"] = measured.meanMs;
  state.counters["p99Ms"] = measured.p99Ms;
  state.counters["mostMs"] = measured.mostMs;
  state.counters["drawCalls"] = measured.mostDrawCalls;
  state.counters["cats"] = measured.cats;
  state.counters["rangePx"] = measured.range;
}
// The library's own time includes the launch and the loading, so the counters hold the result. One
// iteration is enough, as a further run would overwrite them.
BENCHMARK(TowerScroll)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace purrlo
