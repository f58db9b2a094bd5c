/*
 * Keeps one stored integer for each song id and decides from it whether a song is unlocked, shown
 * or playable. For an "Ads" song the integer is progress towards the price; for other types 1
 * means unlocked. UnlockSong stores the integer and then recounts the main list, whereas
 * SetUnlockProgress alone leaves the cached total as it was.
 */
#include <algorithm>
#include <string>

#include "catalogue/song_manager.h"
#include "catalogue/song_state.h"
#include "core/settings/setting_manager.h"
#include "engine/storage/preferences.h"
#include "services/analytics/analytics_manager.h"

// Which songs are unlocked, shown and playable.
namespace purrlo::catalogue {
namespace {

using core::SettingManager;
using core::SettingName;
using services::AnalyticsManager;
using services::FnEvent;

std::string UnlockKey(std::string_view songId) {
  std::string key(SongManager::KEY_SONG_UNLOCKED);
  key += songId;
  return key;
}

}  // namespace

bool SongManager::IsSongUnlocked(const core::SongInfo& song) {
  // With a price of 3, a stored 2 is still locked and a stored 3 is unlocked.
  if (song.unlockType == kUnlockAds) return GetUnlockProgress(song.id) >= song.price;
  return Preferences::GetInt(UnlockKey(song.id)) == 1;
}

int SongManager::GetUnlockProgress(std::string_view songId) {
  return Preferences::GetInt(UnlockKey(songId));
}

void SongManager::SetUnlockProgress(std::string_view songId, int value) {
  Preferences::SetInt(UnlockKey(songId), value);
  Preferences::Save();
}

void SongManager::UnlockSong(const core::SongInfo& song) {
  AnalyticsManager::SongUnlock(song);
  // An "Ads" song counts its videos under the same key: it keeps what it has, and is unlocked
  // for good.
  const int stored =
      song.unlockType == kUnlockAds ? std::max({song.price, GetUnlockProgress(song.id), 1}) : 1;
  // For an "Ads" song priced 3, progress 1 is raised to 3 and progress 5 stays 5.
  SetUnlockProgress(song.id, stored);
  // Must follow the write, because the count reads the stored values and the total below comes
  // from it.
  CountNumberSongUnlocked();
  const int total = Songs().totalSongUnlocked;
  if (total == 1) AnalyticsManager::SendFnSongEvent(FnEvent::fn_song_unlock_1, &song);
  if (total == 2) AnalyticsManager::SendFnSongEvent(FnEvent::fn_song_unlock_2, &song);
}

void SongManager::CountNumberSongUnlocked() {
  const SongList& list = Songs().listSongData;
  Songs().totalSongUnlocked = static_cast<int>(
      std::ranges::count_if(list, [](const SongRef& song) { return IsSongUnlocked(*song); }));
}

int SongManager::TotalSongUnlocked() {
  return Songs().totalSongUnlocked;
}

bool SongManager::IsSongVisible(const core::SongInfo& song) {
  // Progress above zero keeps a disabled song in view once the player has begun to unlock it.
  return song.enabled || IsSongUnlocked(song) || GetUnlockProgress(song.id) > 0 ||
         SettingManager::GetBool(SettingName::AdminMode);
}

bool SongManager::IsPlayable(const core::SongInfo& song) {
  return SettingManager::GetBool(SettingName::UnlockAllSongs) || song.unlockType == kUnlockFree ||
         IsSongUnlocked(song);
}

}  // namespace purrlo::catalogue
