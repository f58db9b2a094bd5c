#pragma once

namespace purrlo::core {

// Where coins came from. The names are reported as they stand.
enum class CurrencyEarnLocation {
  none,
  command,
  song_finish,
  daily_reward_free,
  double_coin,
  high_score,
};

// What coins were spent on. The names are reported as they stand.
enum class CurrencySpendLocation {
  none,
  command,
  character_unlock,
  food_unlock,
  song_unlock,
  building_character_unlock,
  building_furniture_unlock,
};

}  // namespace purrlo::core
