/*
 * Names the translation keys as compile-time constants, so that a misspelt name fails to compile;
 * the string, not the constant's name, is what must match an entry in the translations.
 */
#pragma once

namespace purrlo::services {

// The translation keys that screens read from the localization manager.
struct LocalizationKeys {
  // The guide messages come in pairs, a title for the left and a subtitle for the right. A new
  // pair needs both.
  static constexpr const char* GUIDE_LEFT_MSG_HOME = "message_guide_title";
  static constexpr const char* GUIDE_RIGHT_MSG_HOME = "message_guide_subtitle";
  static constexpr const char* GUIDE_LEFT_MSG_NOT_HOME = "message_resume_title";
  static constexpr const char* GUIDE_RIGHT_MSG_NOT_HOME = "message_resume_subtitle";
  // The same two keys as the NOT_HOME pair, so a new wording for either entry shows in both
  // places. To tell them apart, give this pair keys of its own.
  static constexpr const char* GUIDE_LEFT_MSG_RESUME = "message_resume_title";
  static constexpr const char* GUIDE_RIGHT_MSG_RESUME = "message_resume_subtitle";
  // One key for each state of the reward button: not yet available, available and claimed.
  static constexpr const char* DW_SPECIAL_UNAVAILABLE = "button_reward_cat_unavailable";
  static constexpr const char* DW_SPECIAL_AVAILABLE = "button_reward_cat_available";
  static constexpr const char* DW_SPECIAL_CLAIMED = "button_reward_cat_claimed";
  static constexpr const char* RESULT_MSG_COMPLETE_TITLE = "message_complete_title";
  static constexpr const char* RESULT_MSG_PROGRESSION_SUGGESTION = "message_progression_suggestion";
  static constexpr const char* RESULT_MSG_FAILED_TITLE = "message_failed_title";
  static constexpr const char* POPUP_CONFIRM_QUESTION = "confirm_question";
  static constexpr const char* POPUP_CONFIRM_TITLE = "confirm_title";
  static constexpr const char* POPUP_MSG_DOWNLOAD_SONG_ERROR = "message_download_song_error";
  static constexpr const char* POPUP_MSG_LOAD_SONG_ERROR = "message_load_song_error";
  static constexpr const char* POPUP_MSG_ADS_NOT_AVAILABLE = "message_ads_not_available";
  static constexpr const char* POPUP_INSUFFICIENT_COIN_ERROR = "error_insufficient_coins";
  static constexpr const char* POPUP_TITLE_ERROR = "title_error";
  static constexpr const char* POPUP_TITLE_SORRY = "title_sorry";
  // Not the same entry as PROGRESSION_TITLE_NOT_AVAILABLE, whose key ends in "item_progress".
  static constexpr const char* POPUP_ERROR_TITLE_NOT_AVAILABLE = "title_not_available_error_popup";
  static constexpr const char* POPUP_DAILY_REWARD_ITEM_NOT_AVAILABLE =
      "daily_reward_item_not_available";
  static constexpr const char* POPUP_BUILDING_REWARD_ITEM_NOT_AVAILABLE =
      "building_reward_item_not_available";
  static constexpr const char* POPUP_MSG_RESET_CONFIRM_TITLE = "reset_confirm_title";
  static constexpr const char* POPUP_MSG_RESET_CONFIRM_QUESTION = "reset_confirm_question";
  static constexpr const char* PROGRESSION_TITLE_NOT_AVAILABLE =
      "title_not_available_item_progress";
  static constexpr const char* PROGRESSION_MSG_ITEM_SONG_NOT_AVAILABLE =
      "progression_item_song_not_available";
  static constexpr const char* PROGRESSION_ITEM_AVAILABLE_MESSAGE =
      "progression_item_available_message";
  static constexpr const char* PROGRESSION_ITEM_ACQUIRED = "progression_item_acquired";
  static constexpr const char* DIFFICULTY_EASY = "difficulty_easy";
  static constexpr const char* DIFFICULTY_MEDIUM = "difficulty_medium";
  static constexpr const char* DIFFICULTY_HARD = "difficulty_hard";
  // Shares its key with POPUP_TITLE_SORRY. The next two repeat keys of the POPUP group in the same
  // way, so a key renamed in the translations has to be changed in both constants.
  static constexpr const char* TITLE_SORRY = "title_sorry";
  static constexpr const char* ERROR_INSUFFICIENT_COINS = "error_insufficient_coins";
  static constexpr const char* ERROR_DAILY_REWARD_ITEM_NOT_AVAILABE =
      "daily_reward_item_not_available";
  // The key speaks of a progression item, not of playing more songs; search the translations for
  // the string. It also differs from "progression_item_song_not_available" above.
  static constexpr const char* ERROR_PLAY_MORE_SONGS_TO_UNLOCK = "progression_item_not_available";
  static constexpr const char* CAT_SWAP_CONFIRM_TITLE = "cat_swap_confirm_title";
  static constexpr const char* CAT_SWAP_CONFIRM_QUESTION = "cat_swap_confirm_question";
  static constexpr const char* SETTING_TITLE = "setting_title";
  static constexpr const char* ABOUT_TITLE = "about_title";
  static constexpr const char* BUTTON_PLAY_SONG_SCREN = "button_play_song";
  static constexpr const char* BUTTON_PLAY_NEXT_SONG = "button_play_next_song";
  // Easily confused with the next one: this constant reads "button_unlock_general", while the
  // plain "button_unlock" belongs to BUTTON_ADOPT.
  static constexpr const char* BUTTON_UNLOCK = "button_unlock_general";
  static constexpr const char* BUTTON_ADOPT = "button_unlock";
  // Has no "button_" prefix, unlike the keys of the other buttons.
  static constexpr const char* BUTTON_FREE = "free";
};

}  // namespace purrlo::services
