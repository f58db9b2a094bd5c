/*
 * Unlocks a song by counted videos or by coins, then hands over to the caller's load callback. It
 * keeps no state of its own: progress, unlocks and coins are held by the managers it calls.
 * LoadForPlay is the step such a callback can end in, as the song screen's does.
 */
#include "screens/songs/song_unlocking.h"

#include "catalogue/song_manager.h"
#include "core/sound/sound_manager.h"
#include "meta/wallet/currency_manager.h"
#include "notes/song/song_player.h"
#include "screens/songs/song_item_view.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::screens::song_unlocking {

using catalogue::SongManager;
using services::AdsManager;

void UnlockSongByAd(const catalogue::SongRef& song, std::function<void(int progress)> onCounted,
                    std::function<void()> load) {
  const int progress = SongManager::GetUnlockProgress(song->id);
  if (progress >= song->price) {
    load();
    return;
  }
  // The row waits for its video before the video is asked for: the answer may come at once, and
  // must find the row waiting so that it can end the wait.
  AdsManager::StartLoadingAd(song->id);
  AdsManager::ShowRewardVideo(
      services::RewardType::song_unlock, song->id,
      [song, progress, onCounted = std::move(onCounted), load = std::move(load)](bool isWatched) {
        // Ends the row's wait whatever the outcome, so it must come before the early return for an
        // unwatched video.
        AdsManager::FinishLoadingAd(song->id);
        if (!isWatched) return;
        const int counted = progress + 1;
        SongManager::SetUnlockProgress(song->id, counted);
        onCounted(counted);
        // With a price of 3 and a progress of 1, this video makes 2 and the song stays locked; the
        // next request starts from 2, makes 3 and loads.
        if (counted < song->price) return;
        services::AnalyticsManager::SongUnlock(*song);
        load();
      },
      kVideoWaitSeconds);
}

void UnlockSongByCurrency(const catalogue::SongRef& song, const std::function<void()>& load) {
  // Nothing is unlocked unless the coins were spent. The load callback runs before this function
  // returns or not at all.
  if (!meta::CurrencyManager::SpendCoin(song->price, song->id,
                                        core::CurrencySpendLocation::song_unlock)) {
    core::SoundManager::PlayErrorSound();
    return;
  }
  SongManager::UnlockSong(*song);
  core::SoundManager::PlayPurchasedSfx();
  load();
}

void ShowUnlockProgress(const std::vector<Ref<SongItemView>>& cells, std::string_view songId,
                        int progress) {
  for (const Ref<SongItemView>& cell : cells) {
    // A cell may be gone or hold no song, so both are checked before the ids are compared.
    if (cell && cell->Song() && cell->Song()->id == songId) cell->UpdateUnlockProgress(progress);
  }
}

void LoadForPlay(const catalogue::SongRef& song, SongManager::OnComplete onComplete,
                 SongManager::OnDownloadStart onDownloadStart) {
  if (notes::SongPlayer* player = notes::SongPlayer::Instance()) player->PauseSong();
  SongManager::SetCurrentSong(song);
  SongManager::LoadSongForPlaying(song, std::move(onComplete), false, true,
                                  std::move(onDownloadStart));
}

}  // namespace purrlo::screens::song_unlocking
