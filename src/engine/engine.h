#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/audio/audio.h"
#include "engine/draw/scene_drawer.h"
#include "engine/system/device.h"

namespace purrlo::engine {

// All that a run is handed from outside. The same set-up and the same input give the same game.
struct EngineSetup {
  Device device;
  std::uint64_t seed = 1;
  // Where the player's data lives. Without one, the preferences last for this run alone.
  std::filesystem::path dataFolder;
  // Laid over assets/config.json, if given.
  std::filesystem::path configFile;
  // In place of the assets beside the executable, if given.
  std::filesystem::path assetFolder;
  AudioSetup audio;
  // The link that the game was started with, if any.
  std::string startLink;
};

// One run of the game, from launch to shutdown. There is one at a time. It has no window and no
// clock of its own: whoever holds it feeds it input and time.
class Engine {
 public:
  explicit Engine(const EngineSetup& setup);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs one frame, `realSeconds` after the one before.
  void Step(double realSeconds);
  const DrawList& LastFrame() const { return drawer_.List(); }

 private:
  // Ends the run, also when the constructor throws.
  struct RunGuard {
    ~RunGuard();
  } run_;

  SceneDrawer drawer_;
};

}  // namespace purrlo::engine
