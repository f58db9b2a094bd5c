#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace purrlo::monkey {

enum class PlayerKind {
  // Fresh data: the introductions lie ahead.
  New,
  // Coins, stars, a few songs, cats and a floor's decoration already theirs.
  MidGame,
  // The same in admin mode, with the developer's tools in reach.
  Admin,
};

std::string_view NameOf(PlayerKind kind);

struct RunSetup {
  PlayerKind kind = PlayerKind::New;
  std::uint64_t seed = 1;
  // Simulated seconds of careless play before the game is driven home and through a song.
  double seconds = 600;
  // Where the run keeps its data folder, emptied first, and its settings.
  std::filesystem::path folder;
  // In pixels; by default the seed chooses a tall phone, a taller one or a tablet.
  std::optional<Vec2> screen;
  // Each step on standard error, with the game state after it.
  bool isTraced = false;
};

struct RunReport {
  // Empty when nothing went wrong; otherwise with the seed and the step, to run it again.
  std::string failure;
  double seconds = 0;
  int steps = 0;
  int restarts = 0;
};

// One player's run: careless play for the time set, with the books checked after each step,
// then home and a song played well to its result.
RunReport RunMonkey(const RunSetup& setup);

}  // namespace purrlo::monkey
