#pragma once

namespace purrlo::core {

// What a badge counts. The name is part of the stored keys, so a value must never be renamed.
enum class NotificationType {
  Character,
  Achievement,
  Shop,
  Song,
  Accessories,
  Food,
  DailyReward,
  NewSongs,
  SongCategory,
  Theme,
  Building,
  RoomReward,
};

}  // namespace purrlo::core
