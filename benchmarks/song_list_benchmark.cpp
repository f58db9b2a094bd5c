#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "screens/songs/song_screen_layout.h"

// Whole frames of the song list while it scrolls, with their draw list. The list shows only the
// rows in sight, so a catalogue of 5,000 songs costs a frame what one of 12 does.
namespace purrlo {
namespace {

// Design pixels a frame: a brisk flick, which brings a new row into sight every few frames.
constexpr float kScrollPerFrame = 45;
constexpr double kFrameSeconds = 1.0 / 60;
// For the list to open, choose its song and scroll to it.
constexpr int kSettleFrames = 60;

// One category of songs of every kind the rows show.
void LoadSongs(int count) {
  constexpr const char* kUnlockTypes[] = {"Free", "Ads", "Currency", "Free"};
  constexpr const char* kLevels[] = {"Easy", "Medium", "Hard"};
  catalogue::JsonSongData data;
  for (int i = 0; i < count; ++i) {
    core::SongInfo song;
    song.id = "song_" + std::to_string(i);
    song.index = i;
    song.name = "Biscuit Parade No. " + std::to_string(i);
    song.category = "Purrlocats";
    song.unlockType = kUnlockTypes[i % 4];
    song.price = song.unlockType == "Ads" ? 3 : 500;
    song.level = kLevels[i % 3];
    song.enabled = true;
    song.offlineAudio = true;
    song.catSong = i % 2 == 0;
    song.isNewSong = i % 7 == 0;
    data.listSongs.push_back(std::move(song));
  }
  catalogue::SongManager::LoadCatalogue(data);
  catalogue::SongManager::SetCurrentSong(catalogue::SongManager::GetFirstSong());
}

screens::SongScreen& BuildSongList(Node& root) {
  Node& managers = root.AddChild("Managers");
  managers.Add<core::GameSystem>();
  managers.Add<core::StatesManager>();
  return screens::BuildSongScreen(root);
}

void SongListFrame(benchmark::State& state) {
  const int songs = static_cast<int>(state.range(0));
  Engine engine({});
  screens::SongScreen& screen = Spawn(BuildSongList, Scenes::Current());
  LoadSongs(songs);
  screen.Show();
  for (int frame = 0; frame < kSettleFrames; ++frame) engine.Step(kFrameSeconds);

  ScrollView& view = screen.ListView().View();
  float scrolled = 0;
  for ([[maybe_unused]] auto frame : state) {
    // Down the list, and from its end back to the top.
    scrolled = std::fmod(scrolled + kScrollPerFrame, view.Range());
    view.SetScrolled(scrolled);
    engine.Step(kFrameSeconds);
  }

  state.counters["rows"] = screen.GetNumberOfCells();
  state.counters["nodes"] = Node::CountAlive();
  state.counters["drawCalls"] = engine.LastFrame().Batches().size();
}
BENCHMARK(SongListFrame)->ArgName("songs")->Arg(12)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace purrlo
