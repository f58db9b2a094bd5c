/*
 * Takes a chosen song through its checks to a load, and closes the screen once the load succeeds.
 * PlaySong sends the song straight to LoadSong or through one of the two unlocks, which call
 * LoadSong when the unlock is complete; the result arrives in OnSongLoaded. Deep links load by a
 * path of their own. The callbacks hold a Ref to the screen and leave it alone once it is gone.
 */
#include <string>

#include "catalogue/song_manager.h"
#include "core/popups/popup_manager.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "screens/songs/song_screen.h"
#include "screens/songs/song_unlocking.h"
#include "services/analytics/analytics_manager.h"

// How the song list plays a song: at once, after its unlock, or for a link that names it.
namespace purrlo::screens {
namespace {

using catalogue::SongManager;
using catalogue::SongRef;
using services::AnalyticsManager;

}  // namespace

void SongScreen::PlaySong(const SongRef& song) {
  if (!song) return;
  // The click is reported before the checks below, so a song that turns out locked or unavailable
  // counts too.
  AnalyticsManager::SetSongInfo(*song);
  AnalyticsManager::SongClick();
  if (SongManager::IsPlayable(*song)) {
    LoadSong(song);
    return;
  }
  // Reached only by songs that are not playable yet. An unavailable one never gets to the unlocks
  // below, and loads only in admin mode.
  if (!catalogue::IsAvailable(*song)) {
    if (core::SettingManager::GetBool(core::SettingName::AdminMode)) {
      LoadSong(song);
    } else {
      core::PopupManager::ShowErrorWithoutTranslation("Sorry",
                                                      "This not is not available for playing");
    }
    return;
  }
  if (song->unlockType == catalogue::kUnlockAds) UnlockSongByAd(song);
  if (song->unlockType == catalogue::kUnlockCurrency) UnlockSongByCurrency(song);
}

void SongScreen::UnlockSongByAd(const SongRef& song) {
  Ref<SongScreen> screen = *this;
  song_unlocking::UnlockSongByAd(
      song,
      [screen, id = song->id](int progress) {
        // The rows are looked up by id when the video is counted, since the list may have recycled
        // them for other songs meanwhile.
        if (screen) song_unlocking::ShowUnlockProgress(screen->listSongItemViews, id, progress);
      },
      [screen, song] {
        if (screen) screen->LoadSong(song);
      });
}

void SongScreen::UnlockSongByCurrency(const SongRef& song) {
  Ref<SongScreen> screen = *this;
  song_unlocking::UnlockSongByCurrency(song, [screen, song] {
    if (screen) screen->LoadSong(song);
  });
}

void SongScreen::LoadSong(const SongRef& song) {
  Ref<SongScreen> screen = *this;
  song_unlocking::LoadForPlay(song, [screen](bool isLoaded) {
    if (screen) screen->OnSongLoaded(isLoaded);
  });
}

void SongScreen::OnSongLoaded(bool isLoaded) {
  // A failed load leaves the screen open and the selected category unsaved.
  if (!isLoaded) {
    core::PopupManager::ShowErrorWithTranslation("title_error", "message_download_song_error");
    return;
  }
  SongManager::SetSelectedCategory(selectedCategory);
  HideUI();
}

void SongScreen::OnDeepLinkSong(const core::SongInfo& song) {
  const SongRef linked = SongManager::GetSongById(song.id);
  if (!linked) return;
  SongManager::SetCurrentSong(linked);
  Ref<SongScreen> screen = *this;
  SongManager::LoadSongForPlaying(
      linked,
      [screen](bool isLoaded) {
        if (!isLoaded || !screen) return;
        if (core::StatesManager* states = core::StatesManager::Instance()) {
          states->ChangeToHome(true);
        }
        screen->Hide();
      },
      false, true);
}

}  // namespace purrlo::screens
