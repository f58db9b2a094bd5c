#pragma once

namespace purrlo::core {

// The buttons that say who they are when they are pressed, for the click lock and the reports.
enum class ButtonID {
  None = 0,
  Settings = 1,
  Pause = 2,
  Songs = 3,
  Resume = 4,
  Back = 5,
  Home = 6,
  Replay = 7,
  Revive = 8,
  Skip = 9,
  Next = 10,
  PlayNext = 11,
  Unlock = 12,
  SongItem = 13,
  Information = 14,
  DailyReward = 15,
  SelectSkins = 16,
  // 17 stays free, so that the numbers after it keep their meaning.
  BoosterExtraHearts = 18,
  Building = 19,
  Theme = 20,
  Shop = 21,
  ShopBack = 22,
  ThemeBack = 23,
  BuildingBack = 24,
};

}  // namespace purrlo::core
