#pragma once

// Where and how things happen, as the reports tell it. The names are sent as they stand.
namespace purrlo::services {

// The screen on which advertisements are being asked for and shown.
enum class AdsLocation {
  home,
  discover,
  result,
  loading,
  gameplay,
  revive,
  setting,
  login,
  leaderboard,
  shop,
  sub_offer,
  sub_catalog,
  song_list,
  about,
  theme,
  building,
};

// Where the current song was started from.
enum class SongLocation { home, result, others };

// How the current song was started.
enum class PlayType { home, replay, tutorial, recommended_result };

}  // namespace purrlo::services
