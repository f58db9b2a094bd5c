#pragma once

namespace purrlo::core {

// Stored and compared as its number; the names appear in the log.
enum class GameState {
  Home,
  ActionPhase,
  Playing,
  Complete,
  Paused,
  Missed,
  ShowRevive,
  Failed,
  NextSong,
  Loading,
  SelectSong,
  Settings,
  SelectSkin,
  Continue,
  Resume,
  Revive,
  Restart,
  Shop,
  // Never current: no change leads to it.
  Download,
  // Markers, never current.
  All,
  None,
  Theme,
  Building,
  NewSongs,
};

}  // namespace purrlo::core
