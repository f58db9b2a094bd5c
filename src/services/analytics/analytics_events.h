#pragma once

#include <concepts>

// The families of analytics events. A value's name is the event's name as it is sent, and for the
// counted families also the name of its counter, so names are unique across those families.
namespace purrlo::services {

enum class SongEvent {
  song_start,
  song_end,
  song_result,
  song_fail,
  song_revive,
  me_start,
  me_result,
  song_revive_impression,
  song_click,
  song_ap,
  song_unlock,
  // Counters alone: the home menu copies the song_result count into them when it introduces the
  // skins, the tower or the song list.
  song_introduce_skin,
  song_introduce_building,
  song_introduce_song,
};

enum class AdsEvent {
  fullads_request,
  fullads_request_failed,
  fullads_request_success,
  fullads_show_ready,
  fullads_show_notready,
  fullads_show,
  fullads_show_failed,
  fullads_finish,
  fullads_click,
  videoads_show_ready,
  videoads_show_notready,
  videoads_show,
  videoads_show_failed,
  videoads_finish,
  videoads_click,
  bannerads_show_ready,
  bannerads_show_notready,
  bannerads_show,
  // Counted by nothing and sent by nothing.
  bannerads_finish,
  bannerads_click,
};

// The home menu's buttons.
enum class AllMetaEvent { button_click, heart_click, button_show };

// The menu features whose buttons are introduced one by one.
enum class ButtonShowFeature { song_list, shop, building, theme, daily_reward };

// Not counted.
enum class CosmeticShopEvent { shop_click, shop_unlock, shop_preview, shop_unlock_failed };

enum class BuildingEvent {
  building_room_unlock,
  building_furniture_click,
  building_furniture_unlock,
  building_character_click,
  building_character_unlock,
  building_room_finish,
  building_reward_click,
  building_reward_claim,
};

enum class DailyRewardEvent {
  daily_reward_show,
  daily_reward_claim,
  daily_reward_double,
  daily_reward_cancel,
};

// Not counted, but each keeps a running total of its amounts.
enum class ResourceEvent { coin_spend, coin_earn, star_earn, star_spend };

// Sent once per install. The name is also that of the preference that marks it sent.
enum class FnEvent {
  fn_loading_start,
  fn_loading_end,
  fn_song_start_tutorial,
  fn_song_end_tutorial,
  fn_song_ap,
  fn_song_revive,
  fn_song_revive_impression,
  fn_song_result,
  fn_song_15s,
  fn_song_30s,
  fn_song_45s,
  fn_song_fail,
  fn_song_unlock_1,
  fn_song_unlock_2,
  user_info,
};

// The families whose events are counted.
template <typename Event>
concept CountedEvent = std::same_as<Event, SongEvent> || std::same_as<Event, AdsEvent> ||
    std::same_as<Event, AllMetaEvent> || std::same_as<Event, BuildingEvent> ||
    std::same_as<Event, DailyRewardEvent>;

}  // namespace purrlo::services
