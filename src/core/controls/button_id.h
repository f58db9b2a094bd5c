#pragma once

namespace purrlo::core {

// What a button reports when it is clicked. The numbers are kept: 17 is retired.
enum class ButtonID {
  None,
  Settings,
  Pause,
  Songs,
  Resume,
  Back,
  Home,
  Replay,
  Revive,
  Skip,
  Next,
  PlayNext,
  Unlock,
  SongItem,
  Information,
  DailyReward,
  SelectSkins,
  BoosterExtraHearts = 18,
  Building,
  Theme,
  Shop,
  ShopBack,
  ThemeBack,
  BuildingBack,
};

}  // namespace purrlo::core
